# The layout is the proposal for 245 of the fixture's 270 scripts, adopted as it was written
# before proposals ended their submenus with MOVEALL and MOVEREST lines (as a user keeps one who
# took those lines out); the menu holds all 270, so that every 11th script of the fixture is new.
bash "$FIXTURES/menu-of-scripts.sh" "$FIXTURES/lua-scripts.txt" >menu.txt
