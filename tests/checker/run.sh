#!/usr/bin/env bash
# Runs the layout checker's scenarios on one build of KiteLuaMenuCheck and compares what it
# printed and its exit status with what each scenario expects. Both builds share the expected
# files.
#
#   run.sh native  build/native/KiteLuaMenuCheck       [NAME-GLOB]
#   run.sh windows build/windows/KiteLuaMenuCheck.exe  [NAME-GLOB]   (runs it with wine; needs DISPLAY)
#
# A scenario is a folder here. Its files and folders, but for those named expected-*, args and
# the others below, are copied into an empty folder together with examples/ (the repository's
# bundled examples), where the checker runs with the arguments in args (one line, shell words).
# Without args it runs as
#   --menu menu.txt layout.txt        or        --scripts scripts.txt layout.txt
# whichever file the scenario has; a scenario with neither gets menu.txt, the one beside this
# script, which most scenarios share. Optional expected-stdout and expected-stderr (default
# empty), optional expected-exit (default 0).
#
# Every run has a LOCALAPPDATA of its own, {LOCAL}, given to the checker by
# --test-local-app-data (Wine gives every program the one of its prefix): a folder that holds
# what the scenario's folder local/ holds, where the checker finds the scripts list as
# local/KiteLuaMenu/KiteLuaMenuScripts.txt. Optional local-app-data: the checker's LOCALAPPDATA on
# one line instead ({LOCAL} stands for that folder; an empty file for none). Optional file-times:
# lines "FILE WHEN" that give a file (local/... for one in {LOCAL}) its last-write time, as
# touch -d reads WHEN; the checker runs in the time zone Europe/Madrid, and without file-times
# the date and time in "which Finale wrote on YYYY-MM-DD at HH:MM" are compared as those
# letters. Optional setup.sh, run in the folder before the checker with FIXTURES (tests/fixtures)
# and LOCAL_DIR set. Optional expected-files/: files that must be there afterwards with these
# bytes (local/... in {LOCAL}); optional absent-files: names that must not be there. No run may
# leave a temporary file (klm*.tmp).
#
# A scenario of the watching checker has a file named steps in place of args: bash lines run in
# that folder, with
#   start ARGS...     starts the checker with ARGS in the background
#   wait_reports N    waits until N reports have ended (each ends with its "Checked at" line)
# and then the checker is waited for. The time of day in "Checked at HH:MM:SS" lines is compared
# as HH:MM:SS. A scenario with a file only-on holding "native" or "windows" runs on that build
# alone; one with a file no-display runs without DISPLAY; one with a file unwritable-folders takes
# write permission away from folders (see scenario-runner.sh). In the output the run's folder is
# {RUN} and the LOCALAPPDATA folder {LOCAL}, the names after either parted by backslashes on both
# builds; the files of expected-files/ write the latter {LOCAL} too.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../scenario-runner.sh
source "$here/../scenario-runner.sh"
scenario_arguments CHECKER "$@"
examples=$(cd "$here/../../examples" && pwd)
fixtures=$(cd "$here/../fixtures" && pwd)

root=$(mktemp -d "${TMPDIR:-/tmp}/klm-checker.XXXXXX")
# A scenario may leave folders that no one may write to.
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT

# The time a watching checker gives each report, and the last-write time of a scripts file,
# unless the scenario set it.
without_clock() { # FILE SCENARIO-DIR
    local written='s/, which Finale wrote on [0-9]{4}-[0-9]{2}-[0-9]{2} at [0-9]{2}:[0-9]{2}\./, which Finale wrote on YYYY-MM-DD at HH:MM./'
    [[ -f $2/file-times ]] && written=
    sed -E -e 's/^Checked at [0-9]{2}:[0-9]{2}:[0-9]{2};/Checked at HH:MM:SS;/' -e "$written" "$1"
}

# The run's folders in the output as {RUN} and {LOCAL}, whichever build's form they take, the
# names after them parted by backslashes as on Windows.
without_folders() { # FILE
    RUN_HOST=$run RUN_WINDOWS=$(windows_path "$run") LOCAL_HOST=$appdata \
    LOCAL_WINDOWS=$(windows_path "$appdata") perl -pe '
        for my $name ("LOCAL", "RUN") {
            for my $form ("WINDOWS", "HOST") {
                my $folder = $ENV{"${name}_$form"};
                s{\Q$folder\E([^\s"\x27,;()]*)}{my $rest = $1; $rest =~ tr|/|\\|; "{$name}$rest"}ge;
            }
        }' "$1"
}

# The time zone of the runs, for the scenarios that set a file's time: one with summer time.
export TZ=Europe/Madrid

# Wine's convention for this machine's paths: /a/b is Z:\a\b.
windows_path() {
    local path="Z:$1"
    printf '%s' "${path//\//\\}"
}

# The checker's LOCALAPPDATA as the build's checker takes it.
local_app_data_option() { # SCENARIO-DIR LOCAL-DIR
    local value=$2
    if [[ -f $1/local-app-data ]]; then
        value=$(<"$1/local-app-data")
        value=${value//\{LOCAL\}/$2}
    fi
    [[ $build == windows && $value == /* ]] && value=$(windows_path "$value")
    printf '%s' "$value"
}

# A file of expected-files/, absent-files or file-times in the folder it names.
work_file() { # RELATIVE
    case $1 in
    local/*) printf '%s' "$appdata/${1#local/}" ;;
    *) printf '%s' "$run/$1" ;;
    esac
}

# Each wait ends after at most a minute, so that a checker that never reports fails the
# scenario instead of hanging it.
# shellcheck disable=SC2317  # the helpers are called from the steps file
run_steps() { # SCENARIO-DIR WORK-DIR
    local checker_pid='' output=$2
    start() {
        "${program_command[@]}" --test-local-app-data "$local_option" "$@" >"$output/stdout" \
            2>"$output/stderr" &
        checker_pid=$!
    }
    reports_at_least() { [[ $(grep -c '^Checked at ' "$output/stdout") -ge $1 ]]; }
    wait_reports() {
        local tries
        for ((tries = 0; tries < 600; tries++)); do
            reports_at_least "$1" && return 0
            kill -0 "$checker_pid" 2>/dev/null || break
            sleep 0.1
        done
        reports_at_least "$1" && return 0
        echo "    report $1 did not come" >&2
        kill "$checker_pid" 2>/dev/null
        exit 124
    }
    # shellcheck disable=SC1091
    source "$1/steps"
    local tries
    for ((tries = 0; tries < 600; tries++)); do
        kill -0 "$checker_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$checker_pid" 2>/dev/null
    wait "$checker_pid"
}

# A scenario with a file no-display runs the checker where there is no display, as a command
# prompt over a remote connection or a build machine has none.
without_display_if_asked() { # SCENARIO-DIR
    [[ -f $1/no-display ]] && unset DISPLAY
    return 0
}

default_args() { # SCENARIO-DIR
    if [[ -f $1/scripts.txt ]]; then
        echo "--scripts scripts.txt layout.txt"
    else
        echo "--menu menu.txt layout.txt"
    fi
}

# The files as the scenario expects them afterwards; prints what differs.
check_files() { # SCENARIO-DIR
    local ok=0
    NORMALISED_LOCAL=$(windows_path "$appdata") check_scenario_files "$1" || ok=1
    local left
    left=$(find "$run" "$appdata" -name 'klm*.tmp')
    if [[ -n $left ]]; then
        echo "    temporary files left: $left"
        ok=1
    fi
    return $ok
}

check_scenario() { # SCENARIO-DIR WORK-DIR
    local scenario=$1 work=$2 run="$2/run" appdata="$2/local"
    mkdir -p "$run" "$appdata"
    cp -r "$examples" "$run/examples"
    local file
    for file in "$scenario"/*; do
        case $(basename "$file") in
        expected-* | absent-files | args | steps | only-on | local-app-data | file-times | setup.sh | \
            no-display | unwritable-folders) ;;
        local) cp -r "$file/." "$appdata/" ;;
        *) cp -r "$file" "$run/" ;;
        esac
    done
    [[ -f $run/menu.txt || -f $run/scripts.txt ]] || cp "$here/menu.txt" "$run/"
    if [[ -f $scenario/setup.sh ]] &&
        ! (cd "$run" && FIXTURES="$fixtures" LOCAL_DIR="$appdata" bash "$scenario/setup.sh"); then
        echo "    setup.sh failed"
        return 1
    fi
    if [[ -f $scenario/file-times ]]; then
        local name when
        while read -r name when; do
            [[ -z $name ]] && continue
            touch -d "$when" "$(work_file "$name")"
        done <"$scenario/file-times"
    fi
    local local_option
    local_option=$(local_app_data_option "$scenario" "$appdata")

    local status
    if [[ -f $scenario/steps ]]; then
        (cd "$run" && run_steps "$scenario" "$work")
        status=$?
    else
        local line args=()
        if [[ -f $scenario/args ]]; then
            line=$(<"$scenario/args")
        else
            line=$(default_args "$scenario")
        fi
        eval "args=($line)"
        (cd "$run" && without_display_if_asked "$scenario" && run_program \
            --test-local-app-data "$local_option" "${args[@]}" >"$work/stdout" 2>"$work/stderr")
        status=$?
    fi

    local ok=0 expected_exit=0
    [[ -f $scenario/expected-exit ]] && expected_exit=$(<"$scenario/expected-exit")
    if [[ $status != "$expected_exit" ]]; then
        echo "    exit status $status, expected $expected_exit"
        ok=1
    fi
    local expected_stdout=/dev/null expected_stderr=/dev/null
    [[ -f $scenario/expected-stdout ]] && expected_stdout=$scenario/expected-stdout
    compare stdout "$expected_stdout" \
        <(without_clock "$work/stdout" "$scenario" | without_folders /dev/stdin) || ok=1
    [[ -f $scenario/expected-stderr ]] && expected_stderr=$scenario/expected-stderr
    compare stderr "$expected_stderr" \
        <(without_wine_notices "$work/stderr" | without_folders /dev/stdin) || ok=1
    check_files "$scenario" || ok=1
    return $ok
}

for scenario in "$here"/*/; do
    scenario=${scenario%/}
    name=$(basename "$scenario")
    if [[ -f $scenario/only-on && $(<"$scenario/only-on") != "$build" ]]; then
        # shellcheck disable=SC2053
        [[ $name == $filter ]] && echo "SKIP $name (on $(<"$scenario/only-on") alone)"
        continue
    fi
    skip_unwritable_folders "$scenario" "$name" && continue
    run_scenario "$name" check_scenario "$scenario" "$root/$name"
done
finish_scenarios
