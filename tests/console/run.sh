#!/usr/bin/env bash
# KiteLuaMenuCheck.exe in a console window, as a user runs it from one (under Wine the console
# comes with a terminal, which script(1) gives): the console's output code page is the user's
# own (850 here) before and after, whether the check succeeds or cannot be made, and the menu
# texts show whole, a letter outside that code page included.
#
#   run.sh CONSOLE_RUN.EXE KITELUAMENUCHECK.EXE          (runs them with wine; needs DISPLAY)
set -euo pipefail
runner=$(realpath "$1")
checker=$(realpath "$2")
: "${DISPLAY:?the checker makes a window: set DISPLAY}"
export WINEDEBUG=${WINEDEBUG:--all}
work=$(mktemp -d "${TMPDIR:-/tmp}/klm-console.XXXXXX")
trap 'rm -rf "$work"' EXIT

cat >"$work/menu.txt" <<'EOF'
menu "&File"
  item 1001 "&New"
menu "&Edit"
  item 1101 "&Undo"
menu "&View"
  item 1201 "&Page View"
menu "&Document"
  item 1301 "Page &Format..."
menu "&Tools"
  item 1401 "&Selection Tool"
menu "&Plug-ins"
  menu "Kite Lua"
    item 2001 "Clé de fa"
    item 2000 "Kite Lua..."
EOF
printf 'USEMAINMENU &Lua\nClé de fa => Clé de fa Ł\nKite Lua...\n' >"$work/layout.txt"

failed=0
# Runs the checker with ARGS in a console of code page 850 and checks what the console shows.
check() { # WHAT EXPECTED-EXIT EXPECTED-TEXT ARGS...
    local what=$1 expected_exit=$2 text=$3 command
    shift 3
    rm -f "$work/report.txt"
    command=$(printf '%q ' wine "$runner" report.txt 850 "$checker" "$@")
    (cd "$work" && timeout 120 script -qec "$command" /dev/null </dev/null >/dev/null) || true
    if [[ ! -f $work/report.txt ]]; then
        echo "FAIL $what: console_run wrote no report"
        failed=1
        return
    fi
    local report
    report=$(<"$work/report.txt")
    if [[ $(sed -n 1p <<<"$report") != "exit $expected_exit" ]] ||
        [[ $(sed -n 2p <<<"$report") != "code page before 850, after 850" ]] ||
        ! grep -qF -- "$text" <<<"$report"; then
        echo "FAIL $what: expected exit $expected_exit, code page 850 after, and \"$text\"; the console:"
        printf '%s\n' "$report"
        failed=1
        return
    fi
    echo "PASS $what"
}

check "a check that succeeds" 0 '"Clé de fa Ł"  (line 2, was "Clé de fa")' \
    --menu menu.txt layout.txt
check "a check that cannot be made" 2 'KiteLuaMenuCheck: missing.txt: cannot read the menu file' \
    --menu missing.txt layout.txt
exit $failed
