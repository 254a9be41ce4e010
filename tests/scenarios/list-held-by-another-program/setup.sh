# The list of an earlier start, before "Articulation: Staccato" was added, which another program
# (a backup, say) holds open while Finale starts: it cannot be replaced, and stays whole.
mkdir "$LOCAL_DIR/KiteLuaMenu"
cp "$(dirname "$0")/expected-files/local/KiteLuaMenu/KiteLuaMenuScripts.txt" "$LOCAL_DIR/KiteLuaMenu/"
