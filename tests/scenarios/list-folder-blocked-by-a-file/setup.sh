# A file named KiteLuaMenu where the list's folder would be made: the folder cannot be made,
# nor the list written in it. The start goes on as it would without the list, and the file
# stays as it was.
cp "$(dirname "$0")/expected-files/local/KiteLuaMenu" "$LOCAL_DIR/KiteLuaMenu"
