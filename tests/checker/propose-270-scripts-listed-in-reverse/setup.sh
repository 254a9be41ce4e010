# The same 270 scripts listed from the last to the first: every text that begins a longer one
# ("Beam Selected Region", "Stems: Flip") comes after it in the menu.
tac "$FIXTURES/lua-scripts.txt" >reversed.txt
bash "$FIXTURES/menu-of-scripts.sh" reversed.txt >menu.txt
