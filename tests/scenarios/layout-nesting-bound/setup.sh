# 10,000 submenu starts that are never closed, and a script line inside the innermost one.
for ((level = 0; level < 10000; level++)); do
    echo '>Level'
done >"$PLUGIN_DIR/KiteLuaMenuLayout.txt"
echo 'Add Measure Numbers' >>"$PLUGIN_DIR/KiteLuaMenuLayout.txt"
