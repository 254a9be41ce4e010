# The list as this start would write it, from an earlier start on the same menu and layout,
# dated 1 January 2001.
host=("$PROGRAM")
[[ $BUILD == windows ]] && host=(wine "$PROGRAM")
"${host[@]}" --menu menu.txt --plugin-dir "$PLUGIN_DIR" --local-app-data "$LOCAL_DIR" >/dev/null 2>&1
touch -d '2001-01-01 00:00:00 UTC' "$LOCAL_DIR/KiteLuaMenu/KiteLuaMenuScripts.txt"
