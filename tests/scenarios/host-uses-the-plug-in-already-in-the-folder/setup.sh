# A KiteLuaMenuWin.fxt that the user put in the plug-in folder: a working plug-in, but not
# byte for byte the one beside the host.
cp "$PROGRAM_DIR/KiteLuaMenuWin.fxt" "$PLUGIN_DIR/KiteLuaMenuWin.fxt"
printf 'the user copy' >>"$PLUGIN_DIR/KiteLuaMenuWin.fxt"
