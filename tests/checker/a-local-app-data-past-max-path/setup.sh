# A LOCALAPPDATA that, with KiteLuaMenu's folder and file below it, is longer than MAX_PATH, as a
# redirected profile can be: the list and the layout that the plug-in wrote there.
deep="$LOCAL_DIR/$(printf 'a%.0s' {1..120})/$(printf 'b%.0s' {1..120})"
mkdir -p "$deep/KiteLuaMenu"
cp "$(dirname "$0")/../scripts-found-in-the-list/local/KiteLuaMenu/KiteLuaMenuScripts.txt" "$deep/KiteLuaMenu/"
cp "$(dirname "$0")/../scripts-found-in-the-list/KiteLuaMenuLayout.txt" "$deep/KiteLuaMenu/"
