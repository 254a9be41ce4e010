#!/usr/bin/env bash
# The Wine half of scripts/bench.sh, run under scripts/with-display.sh: times the floors and
# the interpreter on real menus with layout_benchmark.exe, then the whole start routine for
# each layout with menuhost.exe --time, RUNS runs each, and prints "NAME N LINES MS" lines,
# the median in milliseconds; the start routine's are named start:LAYOUT. The snapshot's peak
# memory comes as "snapshot LAYOUT N KIB" lines.
#
#   bench-wine.sh RUNS WORK-FOLDER N...
# WORK-FOLDER holds menu-N.txt and LAYOUT-N.txt for each N, as layout_benchmark --write writes
# them.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=$1 work=$2
shift 2

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int(NR / 2) + 1] }'; }

# One start of menuhost.exe; its time-ms. A start that shows a message did not run the layout.
time_start() { # time_start MENU PLUGIN-DIR
    local events
    events=$(wine build/windows/menuhost.exe --time --menu "$1" --plugin-dir "$2" 2>&1 >/dev/null)
    if grep -q '^message' <<<"$events"; then
        echo "bench-wine.sh: $2: the plug-in showed a message: $events" >&2
        return 1
    fi
    awk '$1 == "time-ms" { print $2 }' <<<"$events"
}

wine build/windows/layout_benchmark.exe "$runs" "$@"
for layout in template reverse-in-place reverse-same-menu renames shuffled-renames moveall moverest \
    moverest-half; do
    for n in "$@"; do
        plugin_dir="$work/plugin-$layout-$n"
        mkdir -p "$plugin_dir"
        cp "$work/$layout-$n.txt" "$plugin_dir/KiteLuaMenuLayout.txt"
        ms=$(for _ in $(seq "$runs"); do
            time_start "$work/menu-$n.txt" "$plugin_dir"
        done | median)
        echo "start:$layout $n $(wc -l <"$work/$layout-$n.txt") $ms"
    done
done
