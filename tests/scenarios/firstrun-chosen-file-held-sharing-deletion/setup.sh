# A file that a synchronisation or backup program holds open, sharing reading, writing and
# deletion, where the template is saved.
printf 'MENUNAME Kite Lua\r\nAdd Measure Numbers\r\n' >"$SCRATCH_DIR/held.txt"
