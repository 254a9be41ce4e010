# The layout is the proposal for 245 of the fixture's 270 scripts, adopted as it was written;
# the menu holds all 270, so that every 11th script of the fixture is new.
bash "$FIXTURES/menu-of-scripts.sh" "$FIXTURES/lua-scripts.txt" >menu.txt
