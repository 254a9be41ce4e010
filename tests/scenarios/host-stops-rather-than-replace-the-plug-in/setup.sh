# A KiteLuaMenuWin.fxt in the plug-in folder, and --plugin naming another file to load.
printf 'the plug-in the user put here\r\n' >"$PLUGIN_DIR/KiteLuaMenuWin.fxt"
printf 'another build\r\n' >"$SCRATCH_DIR/KiteLuaMenuWin.fxt"
