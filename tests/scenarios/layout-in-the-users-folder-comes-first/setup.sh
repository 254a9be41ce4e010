# Both layouts are there: the user's folder's is read, the other is not.
mkdir "$LOCAL_DIR/KiteLuaMenu"
cp "$(dirname "$0")/users-layout.txt" "$LOCAL_DIR/KiteLuaMenu/KiteLuaMenuLayout.txt"
