# Something else under the plug-in's name in the plug-in folder, which the host tries to load
# as it finds it and leaves as it was.
printf 'not a plug-in\r\n' >"$PLUGIN_DIR/KiteLuaMenuWin.fxt"
