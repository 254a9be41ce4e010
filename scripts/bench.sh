#!/usr/bin/env bash
# The layout benchmark: a Lua menu of N = 100, 1000 and 5000 scripts rearranged by the
# template layout, by its script lines reversed and built in place (in a submenu of the Lua
# menu, and in the Lua menu itself), by a layout that renames every script, by that layout in
# shuffled order, and by the rules (a MOVEALL for each ten scripts, one MOVEREST, and a MOVEREST
# after lines that name half the scripts), against the floor (each script's text read once and
# the script moved once) and the reads that the reversed layout's searches make; and the most
# that the interpreter's snapshot of the menus held. First Google Benchmark on the simulated
# Windows (Release); then under Wine the same on real menus, and the whole start routine
# through menuhost.exe --time; RUNS (default 7) runs each there, the median. Last, on
# both builds, the whole start with the template's layout at N = 300 and 1000 scripts without
# the scripts list, with it unchanged and with it changed (scripts/bench-list.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
sizes=(100 1000 5000)
list_sizes=(300 1000)
bash scripts/install-deps.sh
for preset in bench windows; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" >/dev/null
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The menus and layouts for menuhost.exe, written by the benchmark itself: menu-N.txt and
# LAYOUT-N.txt for each N.
build/bench/layout_benchmark --write "$work" "${sizes[@]}" "${list_sizes[@]}"

# Reads "LAYOUT N LINES MS" lines, floor first, and prints them with the ratio to the floor
# of the same N and the time per layout line.
table() {
    awk '$1 == "floor" { floor[$2] = $4 }
         { printf "%-22s %5d %10.3f %8.2f %10.0f\n", $1, $2, $4, $4 / floor[$2], $4 * 1e6 / $3 }' |
        { printf '%-22s %5s %10s %8s %10s\n' layout N ms x-floor ns/line; cat; }
}

# The rows that docs/performance.md describes, by their names there, which are the benchmark's
# own; start:LAYOUT stands for the whole start with each layout under Wine. A row that the page
# does not describe stops the script, so that no figure is printed without its meaning.
rows=$(awk '/^\| Row \| What runs \|$/ { table = 1; next }
            table && /^\|---/ { next }
            table && /^\| / { split($0, cell, " [|] "); sub(/^\| /, "", cell[1]); print cell[1]; next }
            table { exit }' docs/performance.md)
[[ -n $rows ]] || { echo "bench.sh: docs/performance.md lists no rows" >&2; exit 1; }
# Reads "NAME N ..." lines and passes them on, or fails at the first unknown NAME.
known_rows() {
    awk -v rows="$rows" '
        BEGIN { split(rows, list, "\n"); for (i in list) known[list[i]] = 1 }
        { row = $1; if (row ~ /^start:/ && ("start:LAYOUT" in known)) row = substr(row, 7) }
        !(row in known) {
            printf "bench.sh: row %s is not described in docs/performance.md\n", $1 > "/dev/stderr"
            exit 1
        }
        { print }'
}

echo "== Native simulation (Google Benchmark, build/bench, median of 5 repetitions)"
build/bench/layout_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true |
    tee "$work/native.txt"
echo
# "template/1000/manual_time_median   2.18 ms ...": the layout files give the lines.
awk -v work="$work" '
    split($1, part, "/") == 3 && part[3] == "manual_time_median" {
        layout = part[1]; n = part[2]; lines = n
        if (layout !~ /floor/) {
            file = work "/" layout "-" n ".txt"; lines = 0
            while ((getline dummy < file) > 0) lines++
            close(file)
        }
        print layout, n, lines, $2
    }' "$work/native.txt" | known_rows | table
echo
# "shuffled-renames/5000/manual_time_median ... snapshot_peak_KiB=1.2k ...".
snapshot_table() {
    { printf '%-22s %5s %12s\n' layout N snapshot-KiB; cat; }
}
echo "== Native simulation: the most the snapshot of the menus held"
awk '
    split($1, part, "/") == 3 && part[3] == "manual_time_median" {
        for (field = 2; field <= NF; field++)
            if ($field ~ /^snapshot_peak_KiB=/) {
                value = substr($field, 19); scale = 1
                if (value ~ /k$/) { scale = 1000; value = substr(value, 1, length(value) - 1) }
                printf "%-22s %5d %12.1f\n", part[1], part[2], value * scale
            }
    }' "$work/native.txt" | known_rows | snapshot_table
echo
echo "== Wine (layout_benchmark.exe, then start:LAYOUT for menuhost.exe --time, median of $runs runs)"
bash scripts/with-display.sh bash scripts/bench-wine.sh "$runs" "$work" "${sizes[@]}" >"$work/wine.txt"
grep -v '^snapshot ' "$work/wine.txt" | known_rows | table
echo
echo "== Wine: the most the snapshot of the menus held"
awk '$1 == "snapshot" { printf "%-22s %5d %12.1f\n", $2, $3, $4 }' "$work/wine.txt" | known_rows |
    snapshot_table
echo
# Reads "NAME N LINES MS" lines, start-without-list first for each N, and prints them with the
# ratio to the start without the list of the same N.
list_table() {
    awk '$1 == "start-without-list" { without[$2] = $4 }
         { printf "%-22s %5d %6d %10.3f %10.2f\n", $1, $2, $3, $4, $4 / without[$2] }' |
        { printf '%-22s %5s %6s %10s %10s\n' row N lines ms x-without; cat; }
}
echo "== The whole start with the scripts list (menuhost --time, median of $runs runs)"
echo "Native simulation (build/bench/menuhost):"
bash scripts/bench-list.sh native "$runs" "$work" "${list_sizes[@]}" | known_rows | list_table
echo "Wine (build/windows/menuhost.exe):"
bash scripts/with-display.sh bash scripts/bench-list.sh windows "$runs" "$work" "${list_sizes[@]}" |
    known_rows | list_table
