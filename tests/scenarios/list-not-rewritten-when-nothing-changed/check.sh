# Nothing changed, so nothing was written: the file is still the one of 1 January 2001.
modified=$(stat -c %Y "$LOCAL_DIR/KiteLuaMenu/KiteLuaMenuScripts.txt")
if [[ $modified != 978307200 ]]; then
    echo "    the list was written again (modified $(date -u -d "@$modified"))"
    exit 1
fi
