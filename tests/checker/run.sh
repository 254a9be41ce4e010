#!/usr/bin/env bash
# Runs the layout checker's scenarios on one build of KiteLuaMenuCheck and compares what it
# printed and its exit status with what each scenario expects. Both builds share the expected
# files.
#
#   run.sh native  build/native/KiteLuaMenuCheck       [NAME-GLOB]
#   run.sh windows build/windows/KiteLuaMenuCheck.exe  [NAME-GLOB]   (runs it with wine; needs DISPLAY)
#
# A scenario is a folder here. Its files, but for those named expected-* and args, are copied
# into an empty folder together with examples/ (the repository's bundled examples), where the
# checker runs with the arguments in args (one line, shell words). Without args it runs as
#   --menu menu.txt layout.txt        or        --scripts scripts.txt layout.txt
# whichever file the scenario has; a scenario with neither gets menu.txt, the one beside this
# script, which most scenarios share. Optional expected-stdout and expected-stderr (default
# empty), optional expected-exit (default 0).
#
# A scenario of the watching checker has a file named steps in place of args: bash lines run in
# that folder, with
#   start ARGS...     starts the checker with ARGS in the background
#   wait_reports N    waits until N reports have ended (each ends with its "Checked at" line)
# and then the checker is waited for. The time of day in "Checked at HH:MM:SS" lines is compared
# as HH:MM:SS. A scenario with a file only-on holding "native" or "windows" runs on that build
# alone.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../scenario-runner.sh
source "$here/../scenario-runner.sh"
scenario_arguments CHECKER "$@"
examples=$(cd "$here/../../examples" && pwd)

root=$(mktemp -d "${TMPDIR:-/tmp}/klm-checker.XXXXXX")
trap 'rm -rf "$root"' EXIT

# The time a watching checker gives each report.
without_clock() { sed -E 's/^Checked at [0-9]{2}:[0-9]{2}:[0-9]{2};/Checked at HH:MM:SS;/' "$1"; }

# Each wait ends after at most a minute, so that a checker that never reports fails the
# scenario instead of hanging it.
# shellcheck disable=SC2317  # the helpers are called from the steps file
run_steps() { # SCENARIO-DIR WORK-DIR
    local checker_pid='' output=$2
    start() {
        "${program_command[@]}" "$@" >"$output/stdout" 2>"$output/stderr" &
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

default_args() { # SCENARIO-DIR
    if [[ -f $1/scripts.txt ]]; then
        echo "--scripts scripts.txt layout.txt"
    else
        echo "--menu menu.txt layout.txt"
    fi
}

check_scenario() { # SCENARIO-DIR WORK-DIR
    local scenario=$1 work=$2 run="$2/run"
    mkdir -p "$run"
    cp -r "$examples" "$run/examples"
    local file
    for file in "$scenario"/*; do
        case $(basename "$file") in
        expected-* | args | steps | only-on) ;;
        *) cp "$file" "$run/" ;;
        esac
    done
    [[ -f $run/menu.txt || -f $run/scripts.txt ]] || cp "$here/menu.txt" "$run/"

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
        (cd "$run" && run_program "${args[@]}" >"$work/stdout" 2>"$work/stderr")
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
    compare stdout "$expected_stdout" <(without_clock "$work/stdout") || ok=1
    [[ -f $scenario/expected-stderr ]] && expected_stderr=$scenario/expected-stderr
    compare stderr "$expected_stderr" <(without_wine_notices "$work/stderr") || ok=1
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
    run_scenario "$name" check_scenario "$scenario" "$root/$name"
done
finish_scenarios
