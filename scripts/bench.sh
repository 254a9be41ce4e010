#!/usr/bin/env bash
# The layout benchmark: a Lua menu of N = 100, 1000 and 5000 scripts rearranged by the
# template layout, by its script lines reversed and built in place (in a submenu of the Lua
# menu, and in the Lua menu itself), by a layout that renames every script, and by that layout
# in shuffled order, against the floor (each script's text read once and the script moved once)
# and the reads that the reversed layout's searches make; and the most that the interpreter's
# snapshot of the menus held. First Google Benchmark on the
# simulated Windows (Release); then under Wine the same on real menus, and the whole start
# routine through menuhost.exe --time; RUNS (default 7) runs each there, the median.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
sizes=(100 1000 5000)
bash scripts/install-deps.sh
for preset in bench windows; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" >/dev/null
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The menus and layouts for menuhost.exe, written by the benchmark itself: menu-N.txt and
# LAYOUT-N.txt for each N.
build/bench/layout_benchmark --write "$work" "${sizes[@]}"

# Reads "LAYOUT N LINES MS" lines, floor first, and prints them with the ratio to the floor
# of the same N and the time per layout line.
table() {
    awk '$1 == "floor" { floor[$2] = $4 }
         { printf "%-22s %5d %10.3f %8.2f %10.0f\n", $1, $2, $4, $4 / floor[$2], $4 * 1e6 / $3 }' |
        { printf '%-22s %5s %10s %8s %10s\n' layout N ms x-floor ns/line; cat; }
}

echo "== Native simulation (Google Benchmark, build/bench, median of 5 repetitions)"
build/bench/layout_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true |
    tee "$work/native.txt"
echo
# The names in docs/performance.md of the benchmarks of build/bench.
names='BEGIN { name["BM_Floor"] = "floor"; name["BM_SearchFloor"] = "search-floor"
               name["BM_TemplateLayout"] = "template"; name["BM_ReverseInPlace"] = "reverse-in-place"
               name["BM_ReverseSameMenu"] = "reverse-same-menu"
               name["BM_EveryLineARename"] = "renames"; name["BM_ShuffledRenames"] = "shuffled-renames" }'
# "BM_TemplateLayout/1000/manual_time_median   2.18 ms ...": the layout files give the lines.
awk -v work="$work" "$names"'
    split($1, part, "/") == 3 && part[3] == "manual_time_median" && (part[1] in name) {
        layout = name[part[1]]; n = part[2]; lines = n
        if (layout !~ /floor/) {
            file = work "/" layout "-" n ".txt"; lines = 0
            while ((getline dummy < file) > 0) lines++
            close(file)
        }
        print layout, n, lines, $2
    }' "$work/native.txt" | table
echo
# "BM_ShuffledRenames/5000/manual_time_median ... snapshot_peak_KiB=1.2k ...".
snapshot_table() {
    { printf '%-22s %5s %12s\n' layout N snapshot-KiB; cat; }
}
echo "== Native simulation: the most the snapshot of the menus held"
awk "$names"'
    split($1, part, "/") == 3 && part[3] == "manual_time_median" {
        for (field = 2; field <= NF; field++)
            if ($field ~ /^snapshot_peak_KiB=/) {
                value = substr($field, 19); scale = 1
                if (value ~ /k$/) { scale = 1000; value = substr(value, 1, length(value) - 1) }
                printf "%-22s %5d %12.1f\n", name[part[1]], part[2], value * scale
            }
    }' "$work/native.txt" | snapshot_table
echo
echo "== Wine (layout_benchmark.exe, then start:LAYOUT for menuhost.exe --time, median of $runs runs)"
bash scripts/with-display.sh bash scripts/bench-wine.sh "$runs" "$work" "${sizes[@]}" >"$work/wine.txt"
grep -v '^snapshot ' "$work/wine.txt" | table
echo
echo "== Wine: the most the snapshot of the menus held"
awk '$1 == "snapshot" { printf "%-22s %5d %12.1f\n", $2, $3, $4 }' "$work/wine.txt" | snapshot_table
