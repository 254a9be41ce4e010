# Shell functions that the two scenario runners share, tests/scenarios/run.sh (menuhost) and
# tests/checker/run.sh (KiteLuaMenuCheck): which build's program runs and how, the comparison
# of what it printed with what a scenario expects, and the tally. Sourced, not run.

# Reads "native|windows PROGRAM [NAME-GLOB]" into build, program and filter; shows the usage
# for anything else. The Windows build's program runs under Wine, which needs a display.
scenario_arguments() { # PROGRAM-NAME ARGUMENT...
    local name=$1
    shift
    if [[ $# -lt 2 || ($1 != native && $1 != windows) ]] || ! program=$(realpath "$2"); then
        echo "usage: $0 native|windows $name [NAME-GLOB]" >&2
        exit 2
    fi
    build=$1
    filter=${3:-*}
    # The command that runs the program, so that a run in the background is the program itself.
    program_command=("$program")
    if [[ $build == windows ]]; then
        program_command=(wine "$program")
        : "${DISPLAY:?the Windows build needs a display for its windows and dialogs: set DISPLAY}"
        export WINEDEBUG=${WINEDEBUG:--all}
    fi
}

run_program() { # ARGUMENT...
    "${program_command[@]}" "$@"
}

# A file of the program's output without Wine's own notices, which are not the program's.
without_wine_notices() { # FILE
    if [[ $build == windows ]]; then
        grep -v '^wine: ' "$1"
    else
        cat "$1"
    fi
}

# Shows the first differences, if any, and fails when there are some.
compare() { # NAME EXPECTED ACTUAL
    local differences
    differences=$(diff -u --text --label "expected-$1" --label "$1" "$2" "$3") && return 0
    printf '%s\n' "$differences" | head -n 60
    return 1
}

# A file that the program wrote, as expected-files/ holds it: the scenario's folders in it as
# {DIR}, {TMP} and {LOCAL}, and the scripts list's line of what it was made from with its
# fingerprint as {FINGERPRINT} and its count as {BYTES}, so that a scenario names none of a run's
# own.
normalised_file() { # FILE
    perl -pe '
        for my $name ("DIR", "TMP", "LOCAL") {
            my $folder = $ENV{"NORMALISED_$name"};
            s/\Q$folder\E/{$name}/g if defined $folder && $folder ne "";
        }
        s/^(\/\/ Made from the menu )[0-9a-f]{16}, [0-9]+ bytes/$1\{FINGERPRINT\}, \{BYTES\} bytes/;
    ' "$1"
}

# The files that a scenario expects afterwards: those of its expected-files/ with these bytes,
# none of those its absent-files names. The runner's work_file RELATIVE gives where each is,
# and NORMALISED_DIR, NORMALISED_TMP and NORMALISED_LOCAL, when set, the folders that
# normalised_file names. Prints what differs, and fails when something does.
check_scenario_files() { # SCENARIO-DIR
    local ok=0 expected relative actual
    if [[ -d $1/expected-files ]]; then
        while IFS= read -r -d '' expected; do
            relative=${expected#"$1/expected-files/"}
            actual=$(work_file "$relative")
            if [[ ! -f $actual ]]; then
                echo "    missing file: $relative"
                ok=1
            elif ! cmp -s "$expected" <(normalised_file "$actual"); then
                echo "    file differs: $relative"
                compare "$relative" <(od -c "$expected") <(normalised_file "$actual" | od -c)
                ok=1
            fi
        done < <(find "$1/expected-files" -type f -print0 | sort -z)
    fi
    if [[ -f $1/absent-files ]]; then
        while IFS= read -r relative; do
            [[ -z $relative ]] && continue
            if [[ -e $(work_file "$relative") ]]; then
                echo "    file should not exist: $relative"
                ok=1
            fi
        done <"$1/absent-files"
    fi
    return $ok
}

# A scenario with a file unwritable-folders takes write permission away from a folder and
# expects what Windows does where the user may not write. The simulation reads the folder's mode
# whoever runs it, but Wine as root writes anywhere, so the Windows build runs such a scenario
# only as another user (scripts/test-unprivileged.sh runs them so). True, having said so, when
# the scenario is skipped.
skip_unwritable_folders() { # SCENARIO-DIR NAME
    [[ -f $1/unwritable-folders && $build == windows && $(id -u) -eq 0 ]] || return 1
    # shellcheck disable=SC2053
    [[ $2 == $filter ]] && echo "SKIP $2 (folders that root may write to all the same under Wine)"
    return 0
}

passed=0
failed=0

# Runs the check of one scenario whose name the filter matches: prints PASS, or FAIL and what
# the check reported.
run_scenario() { # NAME CHECK-COMMAND...
    local name=$1 report
    shift
    # shellcheck disable=SC2053
    [[ $name == $filter ]] || return 0
    if report=$("$@" 2>&1); then
        echo "PASS $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name"
        printf '%s\n' "$report"
        failed=$((failed + 1))
    fi
}

# The tally; fails when a scenario failed or none ran.
finish_scenarios() {
    echo "$passed passed, $failed failed"
    [[ $failed -eq 0 && $passed -gt 0 ]]
}
