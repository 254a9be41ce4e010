#!/usr/bin/env bash
# Runs the host scenarios on one build of menuhost and compares what it printed and wrote with
# what each scenario expects.
#
#   run.sh native  build/native/menuhost       [NAME-GLOB]
#   run.sh windows build/windows/menuhost.exe  [NAME-GLOB]   (runs it with wine; needs DISPLAY)
#
# A scenario is a folder here: optional menu.txt (without one, the menu.txt beside this script,
# the bar that most scenarios share), optional plugin-folder (the plug-in folder's name, in
# UTF-8, when it matters; folders below one another are joined by /), optional
# plugin-folder-units (a number: one more folder below it, of x's, makes the plug-in folder's
# Windows path exactly that long), optional layout.txt (becomes the plug-in folder's
# KiteLuaMenuLayout.txt), optional args (more host options on one line; {DIR} is the plug-in
# folder, {TMP} a scratch folder, {LOCAL} the user's local application data folder), optional
# local-app-data (the plug-in's LOCALAPPDATA on one line, with the same names; an empty file
# for none; without it, the folder {LOCAL}, which is there at the start and empty), optional
# setup.sh (run with PLUGIN_DIR, SCRATCH_DIR and LOCAL_DIR set, PROGRAM, the menuhost under
# test, PROGRAM_DIR, its folder, and BUILD, native or windows), optional check.sh (run after the
# host with the same variables: what it prints, and its failure, fail the scenario),
# expected-stdout, expected-stderr, optional expected-exit (default 0), optional
# expected-files/ (files that must be in the plug-in folder, under scratch/ in the scratch
# folder, or under local/ in {LOCAL}, with these bytes, the folders in them written as {DIR},
# {TMP} and {LOCAL} and the scripts list's fingerprint and size as {FINGERPRINT} and {BYTES}) and
# optional absent-files (names that must not exist, in the plug-in folder or, so prefixed, in
# the other two), optional only-on ("native" or "windows": the scenario runs on that build
# alone). No scenario may leave a temporary file (klm*.tmp) in any of the three folders. Paths
# in the output are compared as {DIR}, {TMP} and {LOCAL}. A scenario with a file
# unwritable-folders makes folders that the user may not write to, which only a user other than
# root meets under Wine (see scenario-runner.sh). Two more scenarios are generated
# here: a menu of 5,000 items that must come back unchanged, and the same menu broken at one line.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../scenario-runner.sh
source "$here/../scenario-runner.sh"
scenario_arguments HOST "$@"

root=$(mktemp -d "${TMPDIR:-/tmp}/klm-scenarios.XXXXXX")
# A scenario may leave folders that no one may write to.
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT

# Wine's convention for this machine's paths: /a/b is Z:\a\b.
windows_path() {
    local path="Z:$1"
    printf '%s' "${path//\//\\}"
}

# Replaces the scenario's folders, in every form the output may show them, by {DIR}, {TMP} and
# {LOCAL}.
neutralise_paths() { # FILE PLUGIN-DIR SCRATCH-DIR LOCAL-DIR
    local dir_windows tmp_windows local_windows
    dir_windows=$(windows_path "$2")
    tmp_windows=$(windows_path "$3")
    local_windows=$(windows_path "$4")
    DIR_ESCAPED=${dir_windows//\\/\\\\} DIR_WINDOWS=$dir_windows DIR_HOST=$2 \
    TMP_ESCAPED=${tmp_windows//\\/\\\\} TMP_WINDOWS=$tmp_windows TMP_HOST=$3 \
    LOCAL_ESCAPED=${local_windows//\\/\\\\} LOCAL_WINDOWS=$local_windows LOCAL_HOST=$4 \
        perl -pi -e '
            for my $name ("ESCAPED", "WINDOWS", "HOST") {
                s/\Q$ENV{"DIR_$name"}\E/{DIR}/g;
                s/\Q$ENV{"TMP_$name"}\E/{TMP}/g;
                s/\Q$ENV{"LOCAL_$name"}\E/{LOCAL}/g;
            }' "$1"
}

# A file of expected-files/ or absent-files in the folder it names.
work_file() { # RELATIVE
    case $1 in
    scratch/*) printf '%s' "$scratch/${1#scratch/}" ;;
    local/*) printf '%s' "$appdata/${1#local/}" ;;
    *) printf '%s' "$plugin/$1" ;;
    esac
}

# The scenario's {DIR}, {TMP} and {LOCAL} in a line.
with_folders() { # LINE
    local line=$1
    line=${line//\{DIR\}/$plugin}
    line=${line//\{TMP\}/$scratch}
    printf '%s' "${line//\{LOCAL\}/$appdata}"
}

# Checks one scenario; prints what differs and returns non-zero when something does.
check_scenario() { # SCENARIO-DIR WORK-DIR
    local scenario=$1 work=$2
    local plugin="$work/plugin" scratch="$work/scratch" run="$work/run" appdata="$work/local"
    [[ -f $scenario/plugin-folder ]] && plugin="$work/$(<"$scenario/plugin-folder")"
    if [[ -f $scenario/plugin-folder-units ]]; then
        local padding
        padding=$(($(<"$scenario/plugin-folder-units") - $(windows_path "$plugin" | wc -m) - 1))
        if ((padding < 1 || padding > 255)); then
            echo "    plugin-folder-units: the scratch folder leaves $padding units for the last folder"
            return 1
        fi
        plugin="$plugin/$(printf '%*s' "$padding" '' | tr ' ' x)"
    fi
    mkdir -p "$plugin" "$scratch" "$run" "$appdata"
    local menu="$scenario/menu.txt"
    [[ -f $menu ]] || menu="$here/menu.txt"
    cp "$menu" "$run/menu.txt"
    [[ -f $scenario/layout.txt ]] && cp "$scenario/layout.txt" "$plugin/KiteLuaMenuLayout.txt"

    local args=() line
    if [[ -f $scenario/args ]]; then
        line=$(with_folders "$(<"$scenario/args")")
        eval "args=($line)"
    fi
    if [[ ! -f $scenario/local-app-data ]]; then
        args+=(--local-app-data "$appdata")
    elif [[ -s $scenario/local-app-data ]]; then
        args+=(--local-app-data "$(with_folders "$(<"$scenario/local-app-data")")")
    fi
    local folders=(PLUGIN_DIR="$plugin" SCRATCH_DIR="$scratch" LOCAL_DIR="$appdata"
        PROGRAM_DIR="$(dirname "$program")" PROGRAM="$program" BUILD="$build")
    if [[ -f $scenario/setup.sh ]]; then
        if ! (cd "$run" && env "${folders[@]}" bash "$scenario/setup.sh"); then
            echo "    setup.sh failed"
            return 1
        fi
    fi

    local status
    (cd "$run" && run_program --menu menu.txt --plugin-dir "$plugin" "${args[@]}" \
        >"$work/stdout" 2>"$work/stderr")
    status=$?
    neutralise_paths "$work/stdout" "$plugin" "$scratch" "$appdata"
    neutralise_paths "$work/stderr" "$plugin" "$scratch" "$appdata"

    local ok=0 expected_exit=0
    [[ -f $scenario/expected-exit ]] && expected_exit=$(<"$scenario/expected-exit")
    if [[ $status != "$expected_exit" ]]; then
        echo "    exit status $status, expected $expected_exit"
        ok=1
    fi
    compare stdout "$scenario/expected-stdout" "$work/stdout" || ok=1
    compare stderr "$scenario/expected-stderr" <(without_wine_notices "$work/stderr") || ok=1

    NORMALISED_DIR=$(windows_path "$plugin") NORMALISED_TMP=$(windows_path "$scratch") \
        NORMALISED_LOCAL=$(windows_path "$appdata") check_scenario_files "$scenario" || ok=1
    local left
    left=$(find "$plugin" "$scratch" "$appdata" -name 'klm*.tmp')
    if [[ -n $left ]]; then
        echo "    temporary files left: $left"
        ok=1
    fi
    if [[ -f $scenario/check.sh ]] &&
        ! (cd "$run" && env "${folders[@]}" bash "$scenario/check.sh"); then
        echo "    check.sh failed"
        ok=1
    fi
    return $ok
}

# A bar of 50 menus, each with 4 submenus of 20 items, a separator and 14 more items: 5,000
# lines, every one an item, in the printed form, with every flag combination and escapes.
generate_big_menu() {
    awk 'BEGIN {
        split("|checked |grayed |disabled |checked grayed |checked disabled |grayed disabled |checked grayed disabled ", flags, "|")
        id = 1000
        for (m = 0; m < 50; m++) {
            printf "menu \"&Menu %d\"\n", m
            for (s = 0; s < 4; s++) {
                printf "  menu \"Sub %d.%d \\u0001\"\n", m, s
                for (i = 0; i < 20; i++) {
                    printf "    item %d %s\"Script %d \\\"%d\\\"\\tCtrl+%d é\"\n", id, flags[id % 8 + 1], id, i, s
                    id++
                }
            }
            printf "  sep\n"
            for (i = 0; i < 14; i++) {
                printf "  item %d %s\"Command %d \\\\ 中\"\n", id, flags[id % 8 + 1], id
                id++
            }
        }
    }'
}

generate_scenarios() {
    local big="$root/generated/generated-5000-items-round-trip"
    local broken="$root/generated/generated-5000-items-malformed-line"
    mkdir -p "$big" "$broken"
    generate_big_menu >"$big/menu.txt"
    cp "$big/menu.txt" "$big/expected-stdout"
    : >"$big/layout.txt"
    printf 'init 1 flags 0x00000001\nredraw\n' >"$big/expected-stderr"

    # Line 4321 keeps its indentation and gets a flag that does not exist.
    awk 'NR == 4321 { match($0, /^ */); $0 = substr($0, 1, RLENGTH) "item 12 bold \"x\"" } 1' \
        "$big/menu.txt" >"$broken/menu.txt"
    : >"$broken/layout.txt"
    : >"$broken/expected-stdout"
    printf '%s\n' 'menuhost: menu.txt:4321: unknown flag "bold" (expected checked, grayed or disabled)' \
        >"$broken/expected-stderr"
    echo 2 >"$broken/expected-exit"
}

generate_scenarios
for scenario in "$here"/*/ "$root"/generated/*/; do
    scenario=${scenario%/}
    name=$(basename "$scenario")
    if [[ -f $scenario/only-on && $(<"$scenario/only-on") != "$build" ]]; then
        # shellcheck disable=SC2053
        [[ $name == $filter ]] && echo "SKIP $name (on $(<"$scenario/only-on") alone)"
        continue
    fi
    skip_unwritable_folders "$scenario" "$name" && continue
    run_scenario "$name" check_scenario "$scenario" "$root/work/$name"
done
finish_scenarios
