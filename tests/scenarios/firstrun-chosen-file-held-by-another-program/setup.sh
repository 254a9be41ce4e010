# A file the user has open in another program, which shares only its reading, where the
# template is saved.
printf 'MENUNAME Kite Lua\r\nAdd Measure Numbers\r\n' >"$SCRATCH_DIR/held.txt"
