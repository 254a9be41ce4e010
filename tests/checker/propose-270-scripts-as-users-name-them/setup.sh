# The Lua menu of the 270 scripts of tests/fixtures/lua-scripts.txt, in the fixture's order.
bash "$FIXTURES/menu-of-scripts.sh" "$FIXTURES/lua-scripts.txt" >menu.txt
