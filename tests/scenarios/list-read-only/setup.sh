# The list of an earlier start, before "Articulation: Staccato" was added, marked read-only by
# the user: it is never replaced, and no message says so.
mkdir "$LOCAL_DIR/KiteLuaMenu"
cp "$(dirname "$0")/expected-files/local/KiteLuaMenu/KiteLuaMenuScripts.txt" "$LOCAL_DIR/KiteLuaMenu/"
chmod a-w "$LOCAL_DIR/KiteLuaMenu/KiteLuaMenuScripts.txt"
