# A file the user marked read-only, where the template is saved.
printf 'MENUNAME Kite Lua\r\nAdd Measure Numbers\r\n' >"$SCRATCH_DIR/mine.txt"
chmod a-w "$SCRATCH_DIR/mine.txt"
