# Finale's plug-in folder under Program Files, where the user may not write: the plug-in is put
# there first, as an administrator would.
if [[ $BUILD == windows ]]; then
    cp "$PROGRAM_DIR/KiteLuaMenuWin.fxt" "$PLUGIN_DIR/"
fi
chmod a-w "$PLUGIN_DIR"
