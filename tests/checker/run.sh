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
# whichever file the scenario has. Optional expected-stdout and expected-stderr (default empty),
# optional expected-exit (default 0).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../scenario-runner.sh
source "$here/../scenario-runner.sh"
scenario_arguments CHECKER "$@"
examples=$(cd "$here/../../examples" && pwd)

root=$(mktemp -d "${TMPDIR:-/tmp}/klm-checker.XXXXXX")
trap 'rm -rf "$root"' EXIT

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
        expected-* | args) ;;
        *) cp "$file" "$run/" ;;
        esac
    done

    local line args=()
    if [[ -f $scenario/args ]]; then
        line=$(<"$scenario/args")
    else
        line=$(default_args "$scenario")
    fi
    eval "args=($line)"

    local status
    (cd "$run" && run_program "${args[@]}" >"$work/stdout" 2>"$work/stderr")
    status=$?

    local ok=0 expected_exit=0
    [[ -f $scenario/expected-exit ]] && expected_exit=$(<"$scenario/expected-exit")
    if [[ $status != "$expected_exit" ]]; then
        echo "    exit status $status, expected $expected_exit"
        ok=1
    fi
    local expected_stdout=/dev/null expected_stderr=/dev/null
    [[ -f $scenario/expected-stdout ]] && expected_stdout=$scenario/expected-stdout
    compare stdout "$expected_stdout" "$work/stdout" || ok=1
    [[ -f $scenario/expected-stderr ]] && expected_stderr=$scenario/expected-stderr
    compare stderr "$expected_stderr" <(without_wine_notices "$work/stderr") || ok=1
    return $ok
}

for scenario in "$here"/*/; do
    scenario=${scenario%/}
    name=$(basename "$scenario")
    run_scenario "$name" check_scenario "$scenario" "$root/$name"
done
finish_scenarios
