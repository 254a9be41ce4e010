#!/usr/bin/env bash
# The checker's benchmark: the whole KiteLuaMenuCheck program for --update of an empty layout,
# --update of the adopted proposal of a collection that has since gained one script in ten (without
# its MOVEALL and MOVEREST lines, which would place the new scripts themselves), and
# --propose with the check of its proposal, on menus of N = 1,000, 5,000 and 20,000 scripts made
# from the words of the team's collection (generated_scripts). On the simulation
# (build/bench/KiteLuaMenuCheck, Release) and under Wine (build/windows/KiteLuaMenuCheck.exe), the
# median of RUNS (default 3) runs each, each from the same files; then the ratio of the time at
# 20,000 scripts to that at 5,000, which is 4 for a cost linear in the scripts. The rows are those
# that docs/performance.md describes.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
sizes=(1000 5000 20000)
if [[ -z ${DISPLAY:-} ]]; then
    bash scripts/install-deps.sh
    for preset in bench windows; do
        cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" >/dev/null
    done
    exec bash scripts/with-display.sh bash "$0" "$runs"
fi
repo=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seconds, to the millisecond, of one run of the checker with ARGS in FOLDER after SETUP; an exit
# status of 2 (the input could not be used) fails the benchmark, findings do not.
time_run() { # BUILD FOLDER SETUP ARGS...
    local build=$1 folder=$2 setup=$3
    shift 3
    (cd "$folder" && eval "$setup")
    local checker=("$repo/build/bench/KiteLuaMenuCheck")
    [[ $build == windows ]] && checker=(wine "$repo/build/windows/KiteLuaMenuCheck.exe")
    local start end status=0
    start=$(date +%s.%N)
    (cd "$folder" && "${checker[@]}" "$@" >/dev/null 2>"$work/stderr") || status=$?
    end=$(date +%s.%N)
    if [[ $status -ge 2 ]]; then
        echo "bench-checker.sh: $build $* failed:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    echo "$start $end" | awk '{ printf "%.3f\n", $2 - $1 }'
}

median() { sort -n | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'; }

# The inputs of each N: the menu of all scripts, and the adopted proposal of all but one in ten,
# its rule lines taken out so that the update places each new script by a line of its own.
for n in "${sizes[@]}"; do
    dir="$work/$n"
    mkdir -p "$dir"
    build/bench/generated_scripts "$n" >"$dir/all.txt"
    awk 'NR % 10 != 0' "$dir/all.txt" >"$dir/kept.txt"
    bash tests/fixtures/menu-of-scripts.sh "$dir/all.txt" >"$dir/menu.txt"
    bash tests/fixtures/menu-of-scripts.sh "$dir/kept.txt" >"$dir/kept-menu.txt"
    (cd "$dir" && "$repo/build/bench/KiteLuaMenuCheck" --propose --quiet \
        --menu kept-menu.txt KiteLuaMenuLayout.txt >/dev/null) || [[ $? -lt 2 ]]
    grep -Ev $'^\t*(MOVEALL|MOVEREST)' "$dir/KiteLuaMenuLayout.proposed.txt" >"$dir/adopted.txt"
    rm "$dir/KiteLuaMenuLayout.proposed.txt"
done

rows() { # BUILD
    local build=$1 n row setup args times
    for n in "${sizes[@]}"; do
        dir="$work/$n"
        for row in update-empty update-10-new propose; do
            case $row in
            update-empty)
                setup=': >KiteLuaMenuLayout.txt; rm -f KiteLuaMenuLayout.txt.bak'
                args='--update --quiet --menu menu.txt KiteLuaMenuLayout.txt' ;;
            update-10-new)
                setup='cp adopted.txt KiteLuaMenuLayout.txt; rm -f KiteLuaMenuLayout.txt.bak'
                args='--update --quiet --menu menu.txt KiteLuaMenuLayout.txt' ;;
            propose)
                setup='rm -f KiteLuaMenuLayout.txt KiteLuaMenuLayout.proposed.txt'
                args='--propose --quiet --menu menu.txt KiteLuaMenuLayout.txt' ;;
            esac
            times=$(for ((run = 0; run < runs; run++)); do
                # shellcheck disable=SC2086  # the arguments are words
                time_run "$build" "$dir" "$setup" $args
            done | median)
            echo "$row $n $times"
        done
    done
}

# "ROW N SECONDS" lines as a table, with the ratio of 20,000 to 5,000 for each row.
table() {
    awk '{ s[$1, $2] = $3; if (!($1 in seen)) { seen[$1] = 1; order[++count] = $1 } }
         END {
             printf "%-14s %10s %10s %10s %12s\n", "row", "1000 s", "5000 s", "20000 s", "20000/5000"
             for (i = 1; i <= count; i++) {
                 r = order[i]
                 printf "%-14s %10.3f %10.3f %10.3f %12.2f\n", r, s[r, 1000], s[r, 5000],
                        s[r, 20000], s[r, 20000] / s[r, 5000]
             }
         }'
}

echo "== Native simulation (build/bench/KiteLuaMenuCheck, median of $runs runs)"
rows native | table
echo
start=$(for ((run = 0; run < runs; run++)); do time_run windows "$work" ':' --help; done | median)
echo "== Wine (build/windows/KiteLuaMenuCheck.exe, median of $runs runs; --help alone: $start s)"
rows windows | table
