# LOCALAPPDATA names the folder with an empty name in it, as a doubled backslash gives it.
mkdir "$LOCAL_DIR/profile"
