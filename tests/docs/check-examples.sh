#!/usr/bin/env bash
# Runs the examples of README.md and docs/UsersGuide.txt and compares what they show with what
# the programs print, so that the documents cannot drift from the programs.
#
#   check-examples.sh native  build/native/KiteLuaMenuCheck      build/native/menuhost
#   check-examples.sh windows build/windows/KiteLuaMenuCheck.exe build/windows/menuhost.exe
#
# With KEEP set, the folder the examples ran in is left in place for a look at what they printed.
#
# - README: every indented block that begins with "$ KiteLuaMenuCheck" is run in a folder that
#   holds examples/; what it prints must be the block's other lines, where a line "..." stands
#   for any lines. A --watch command ends after its first report, and "Checked at" times are
#   compared as HH:MM:SS.
# - Both: the menu file of the README makes menuhost write the template that both documents
#   show (the guide shows its tabs as four spaces, and no line's trailing spaces); the rearranged
#   layout that both show has no findings against that template; the checker's usage that both
#   show is the one --help prints.
# - The guide: its checker example, which wraps long lines onto lines indented two spaces more,
#   is what the checker prints in a folder with examples/KiteLuaMenuLayout-with-slips.txt saved
#   as KiteLuaMenuLayout.txt and a template written from examples/FinaleMenu.txt saved as
#   KiteLuaMenuTemplate.txt.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
if [[ $# -ne 3 || ($1 != native && $1 != windows) ]]; then
    echo "usage: $0 native|windows CHECKER MENUHOST" >&2
    exit 2
fi
checker=("$(realpath "$2")")
host=("$(realpath "$3")")
if [[ $1 == windows ]]; then
    : "${DISPLAY:?the Windows build needs a display for its windows and dialogs: set DISPLAY}"
    export WINEDEBUG=${WINEDEBUG:--all}
    checker=(wine "${checker[0]}")
    host=(wine "${host[0]}")
fi
readme=$repo/README.md
guide=$repo/docs/UsersGuide.txt

work=$(mktemp -d "${TMPDIR:-/tmp}/klm-docs.XXXXXX")
trap '[[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
pass() { echo "PASS $*"; }

# The lines of the block that begins with a line that begins with FIRST, up to the next line that is
# neither blank nor indented by INDENT spaces, without that indentation and without blank lines
# at its end. Fails when there is no such block.
block() { # FILE INDENT FIRST
    awk -v indent="$2" -v first="$3" '
        function flush() { while (count > 0 && lines[count] == "") count--
                           for (i = 1; i <= count; i++) print lines[i]; found = 1; exit }
        !inside && index($0, first) == 1 { inside = 1 }
        inside && $0 != "" && substr($0, 1, indent) != sprintf("%" indent "s", "") { flush() }
        inside { lines[++count] = substr($0, indent + 1) }
        END { if (inside && !found) flush(); if (!inside) exit 1 }' "$1"
}

# A fenced block of the README that begins with FIRST.
fenced() { # FIRST
    awk -v first="$1" '
        /^```/ { if (inside) exit; fence = !fence; next }
        fence && !inside && $0 == first { inside = 1 }
        inside { print; found = 1 }
        END { exit found ? 0 : 1 }' "$readme"
}

# True when ACTUAL has the lines of EXPECTED, a line "..." of EXPECTED standing for any lines;
# says where they part otherwise (as far as they go together).
matches() { # EXPECTED ACTUAL
    awk 'function match_from(i, j,    k) {
            if (j > far) { far = j; farWant = i }
            if (i > wanted) return j > gotten
            if (want[i] ~ /^ *\.\.\.$/) {
                for (k = j; k <= gotten + 1; k++)
                    if (match_from(i + 1, k)) return 1
                return 0
            }
            return j <= gotten && got[j] == want[i] && match_from(i + 1, j + 1)
        }
        NR == FNR { want[++wanted] = $0; next }
        { got[++gotten] = $0 }
        END {
            far = 0
            if (match_from(1, 1)) exit 0
            printf "    shown:   %s\n", (farWant > wanted ? "(nothing more)" : want[farWant])
            printf "    printed: %s\n", (far > gotten ? "(nothing more)" : got[far])
            exit 1
        }' "$1" "$2"
}

without_clock() { sed -E 's/^Checked at [0-9]{2}:[0-9]{2}:[0-9]{2};/Checked at HH:MM:SS;/'; }
# Whitespace runs as one space, none at either end.
squeezed() { tr -s ' \n' '  ' | sed -E 's/^ //; s/ $//'; }

# The README's commands.
commands=$work/commands
mkdir -p "$commands"
awk -v dir="$commands" '
    function flush() { if (!inside) return
                       while (count > 0 && lines[count] == "") count--
                       file = dir "/" n ".out"; printf "" > file
                       for (i = 1; i <= count; i++) print lines[i] > file
                       close(file); count = 0; inside = 0 }
    /^    \$ KiteLuaMenuCheck/ { flush(); n++; print substr($0, 7) > (dir "/" n ".cmd")
                                close(dir "/" n ".cmd"); inside = 1; next }
    inside && ($0 == "" || /^    /) { lines[++count] = substr($0, 5); next }
    inside { flush() }
    END { flush() }' "$readme"
run_dir=$work/run
mkdir -p "$run_dir"
cp -r "$repo/examples" "$run_dir/examples"
count=0
for command_file in "$commands"/*.cmd; do
    [[ -e $command_file ]] || break
    count=$((count + 1))
    line=$(<"$command_file")
    eval "words=($line)"
    arguments=("${words[@]:1}")
    [[ " $line " == *" --watch "* ]] && arguments=(--test-reports 1 "${arguments[@]}")
    (cd "$run_dir" && "${checker[@]}" "${arguments[@]}") 2>"$work/stderr" | without_clock >"$work/printed"
    without_clock <"${command_file%.cmd}.out" >"$work/shown"
    if matches "$work/shown" "$work/printed" && [[ ! -s $work/stderr ]]; then
        pass "README: \$ $line"
    else
        fail "README: \$ $line"
        sed 's/^/    stderr: /' "$work/stderr"
    fi
done
[[ $count -gt 0 ]] || fail "README: no \"\$ KiteLuaMenuCheck\" example found"

# The template, from the README's menu file.
first=$work/first
mkdir -p "$first/plugin"
if block "$readme" 4 '    menu "&File"' >"$first/menu.txt" &&
    (cd "$first" && "${host[@]}" --menu menu.txt --plugin-dir plugin --answer yes \
        --save-as-proposed >printed 2>/dev/null) &&
    grep -qx 'menu "&Kite Lua"' "$first/printed" && [[ -f $first/plugin/KiteLuaMenuLayout.txt ]]; then
    pass "README: the menu file gives the plug-in its Lua menu"
else
    fail "README: the menu file does not make menuhost write a template and add \"&Kite Lua\""
fi
template=$work/template.txt
tr -d '\r' <"$first/plugin/KiteLuaMenuLayout.txt" >"$template" 2>/dev/null
if fenced '// Kite Lua Menu Organizer 1.07' | cmp -s - "$template"; then
    pass "README: the template shown is the one written"
else
    fail "README: the template shown is not the one written"
    diff <(fenced '// Kite Lua Menu Organizer 1.07') "$template" | head -20
fi
shown_plainly() { expand -t 4 | sed -E 's/ +$//'; }
if block "$guide" 4 '    // Kite Lua Menu Organizer 1.07' | shown_plainly |
    cmp -s - <(shown_plainly <"$template"); then
    pass "guide: the template shown is the one written"
else
    fail "guide: the template shown is not the one written"
    diff <(block "$guide" 4 '    // Kite Lua Menu Organizer 1.07' | shown_plainly) \
        <(shown_plainly <"$template") | head -20
fi

# The rearranged layout, checked against that template: no findings, and the menu that the guide
# describes after it ("a menu "Lua" (access key L) with the submenus "Beams" and "Dynamics", a
# separator, the script "Transpose Octave Up" and the Lua plug-in's own command").
described_menu='menu bar > "&Lua"
  "&Beams" >
    "Beam selection"
  "&Dynamics" >
    "Crescendo"
  ---
  "Transpose Octave Up"
  "Kite Lua..."'
check_rearranged() { # NAME LAYOUT-FILE
    cp "$template" "$work/scripts.txt"
    if (cd "$work" && "${checker[@]}" --scripts scripts.txt "$2" >"$work/rearranged") &&
        [[ $(tail -n 1 "$work/rearranged") == "No findings." ]] &&
        [[ $(sed -E '/^$/q; s/  \(line [^)]*\)$//' "$work/rearranged" | sed '/^$/d') == "$described_menu" ]]; then
        pass "$1: the rearranged layout has no findings and makes the menu described"
    else
        fail "$1: the rearranged layout has findings, or does not make the menu described"
        cat "$work/rearranged"
    fi
}
fenced 'USEMAINMENU &Lua' >"$work/readme-layout.txt" || fail "README: no rearranged layout found"
check_rearranged README readme-layout.txt
block "$guide" 4 '    USEMAINMENU &Lua' >"$work/guide-layout.txt" || fail "guide: no rearranged layout found"
check_rearranged guide guide-layout.txt

# The usage.
usage=$("${checker[@]}" --help | sed '/^$/q' | sed 's/^usage: //' | squeezed)
for document in "$readme" "$guide"; do
    name=$(basename "$document")
    shown=$(block "$document" 4 '    KiteLuaMenuCheck [--menu' | squeezed)
    if [[ $shown == "$usage" ]]; then
        pass "$name: the usage shown is --help's"
    else
        fail "$name: the usage shown is not --help's"
        printf '    shown:   %s\n    --help:  %s\n' "$shown" "$usage"
    fi
done

# The guide's checker example.
slips=$work/slips
mkdir -p "$slips/plugin"
(cd "$slips" && "${host[@]}" --menu "$repo/examples/FinaleMenu.txt" --plugin-dir plugin \
    --answer yes --save-as-proposed >/dev/null 2>&1)
mv "$slips/plugin/KiteLuaMenuLayout.txt" "$slips/KiteLuaMenuTemplate.txt"
cp "$repo/examples/KiteLuaMenuLayout-with-slips.txt" "$slips/KiteLuaMenuLayout.txt"
(cd "$slips" && "${checker[@]}" --quiet) >"$work/printed"
block "$guide" 4 '    KiteLuaMenuCheck --quiet' | tail -n +2 |
    awk '/^  / { sub(/^ +/, ""); line = line " " $0; next }
         { if (NR > 1) print line; line = $0 } END { print line }' >"$work/shown"
if [[ -s $work/shown ]] && matches "$work/shown" "$work/printed"; then
    pass "guide: the checker example is what the checker prints"
else
    fail "guide: the checker example is not what the checker prints"
fi

[[ $failed -eq 0 ]]
