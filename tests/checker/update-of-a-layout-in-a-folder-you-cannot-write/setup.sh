# The list of a start that read the layout beside the plug-in, in a plug-in folder that the
# user may not write to.
mkdir -p "$LOCAL_DIR/KiteLuaMenu"
layout="Z:$PWD/plug-in/KiteLuaMenuLayout.txt"
awk -v line="// Layout read at this start: ${layout//\//\\\\}"$'\r' \
    '{ print } NR == 5 { print line }' "$(dirname "$0")/../scripts-found-in-the-list/local/KiteLuaMenu/KiteLuaMenuScripts.txt" \
    >"$LOCAL_DIR/KiteLuaMenu/KiteLuaMenuScripts.txt"
chmod a-w plug-in
