# The list of an earlier start, before "Articulation: Staccato" was added, dated 1 January 2001.
mkdir "$LOCAL_DIR/KiteLuaMenu"
cp "$(dirname "$0")/../list-written-at-start/expected-files/local/KiteLuaMenu/KiteLuaMenuScripts.txt" \
    "$LOCAL_DIR/KiteLuaMenu/"
touch -d '2001-01-01 00:00:00 UTC' "$LOCAL_DIR/KiteLuaMenu/KiteLuaMenuScripts.txt"
