printf "old layout\n" > "$SCRATCH_DIR/old.txt"
