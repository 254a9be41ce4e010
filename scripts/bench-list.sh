#!/usr/bin/env bash
# The whole start with the scripts list, for scripts/bench.sh: for each N, the start of the
# plug-in in menuhost --time on menu-N.txt with template-N.txt as its layout, without
# LOCALAPPDATA (start-without-list), with the list as this start would write it
# (start-list-unchanged) and with a list from before a script was added (start-list-changed,
# the file put back before each start, outside the time). RUNS runs each; prints
# "NAME N LINES MS" lines, the median in milliseconds and LINES the list's lines. The Windows
# build runs under Wine, so under scripts/with-display.sh.
#
#   bench-list.sh native|windows RUNS WORK-FOLDER N...
# WORK-FOLDER holds menu-N.txt and template-N.txt for each N, as layout_benchmark --write
# writes them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 runs=$2 work=$3
shift 3
case $build in
native) host=(build/bench/menuhost) ;;
windows) host=(wine build/windows/menuhost.exe) ;;
*)
    echo "usage: $0 native|windows RUNS WORK-FOLDER N..." >&2
    exit 2
    ;;
esac

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int(NR / 2) + 1] }'; }

# One start; its time-ms. A start that shows a message did not run the layout.
time_start() { # MENU PLUGIN-DIR [HOST-OPTION...]
    local menu=$1 plugin_dir=$2 events
    shift 2
    events=$("${host[@]}" --time --menu "$menu" --plugin-dir "$plugin_dir" "$@" 2>&1 >/dev/null)
    if grep -q '^message' <<<"$events"; then
        echo "bench-list.sh: $plugin_dir: the plug-in showed a message: $events" >&2
        return 1
    fi
    awk '$1 == "time-ms" { print $2 }' <<<"$events"
}

for n in "$@"; do
    plugin_dir="$work/list-$build-$n/plugin"
    local_dir="$work/list-$build-$n/local"
    list="$local_dir/KiteLuaMenu/KiteLuaMenuScripts.txt"
    mkdir -p "$plugin_dir" "$local_dir"
    cp "$work/template-$n.txt" "$plugin_dir/KiteLuaMenuLayout.txt"
    menu="$work/menu-$n.txt"

    ms=$(for _ in $(seq "$runs"); do time_start "$menu" "$plugin_dir"; done | median)
    [[ ! -e $list ]] || { echo "bench-list.sh: a list without LOCALAPPDATA" >&2; exit 1; }
    echo "start-without-list $n 0 $ms"

    time_start "$menu" "$plugin_dir" --local-app-data "$local_dir" >/dev/null
    [[ -f $list ]] || { echo "bench-list.sh: the start wrote no list in $local_dir" >&2; exit 1; }
    lines=$(wc -l <"$list")
    cp "$list" "$work/list-$build-$n/current.txt"
    # The list of the start before "Script 00001" was added.
    grep -v $'^\tScript 00001:' "$list" >"$work/list-$build-$n/before.txt"
    ms=$(for _ in $(seq "$runs"); do
        time_start "$menu" "$plugin_dir" --local-app-data "$local_dir"
    done | median)
    cmp -s "$list" "$work/list-$build-$n/current.txt" || { echo "bench-list.sh: the list changed" >&2; exit 1; }
    echo "start-list-unchanged $n $lines $ms"

    ms=$(for _ in $(seq "$runs"); do
        cp "$work/list-$build-$n/before.txt" "$list"
        time_start "$menu" "$plugin_dir" --local-app-data "$local_dir"
    done | median)
    cmp -s "$list" "$work/list-$build-$n/current.txt" || { echo "bench-list.sh: the list was not written again" >&2; exit 1; }
    echo "start-list-changed $n $lines $ms"
done
