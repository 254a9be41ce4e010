# A file the user already has where the template is saved: longer than the template, so that
# a partial replacement would leave its tail behind.
for line in $(seq 1 500); do
    printf 'Script line %d of the old file\r\n' "$line"
done >"$SCRATCH_DIR/mine.txt"
