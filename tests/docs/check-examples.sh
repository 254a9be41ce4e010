#!/usr/bin/env bash
# Runs the examples of README.md and docs/UsersGuide.txt and compares what they show with what
# the programs print, so that the documents cannot drift from the programs.
#
#   check-examples.sh native  build/native/KiteLuaMenuCheck      build/native/menuhost
#   check-examples.sh windows build/windows/KiteLuaMenuCheck.exe build/windows/menuhost.exe
#
# With KEEP set, the folder the examples ran in is left in place for a look at what they printed.
#
# A line "..." of an example stands for any lines, and "Checked at" times are compared as
# HH:MM:SS.
# - README: every indented block that begins with "$ KiteLuaMenuCheck" is run in a folder that
#   holds examples/; what it prints must be the block's other lines. A --watch command ends
#   after its first report.
# - Both: the menu file of the README makes menuhost write the template that both documents
#   show (the guide shows its tabs as four spaces, and no line's trailing spaces).
# - The guide: the rearranged layout that it shows has no findings against that template, and
#   makes the menu it describes; the checker's usage is the one --help prints. Its checker
#   examples are what the checker prints where a user runs it (the day and time that its first
#   line gives are compared as YYYY-MM-DD and HH:MM): in a folder with a template
#   written from examples/FinaleMenu.txt saved as KiteLuaMenuTemplate.txt, and a layout saved as
#   KiteLuaMenuLayout.txt. The menus it shows are those of examples/KiteLuaMenuLayout.txt, and so
#   is the line that a watching checker ends its report with, which the guide wraps; the
#   findings are those of examples/KiteLuaMenuLayout-with-slips.txt, with long lines wrapped onto
#   lines indented two spaces more.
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

# A fenced block of the README that begins with the line FIRST.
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
# The day and time that the first line of a report says the scripts file was written.
without_written_date() {
    sed -E 's/, which Finale wrote on [0-9]{4}-[0-9]{2}-[0-9]{2} at [0-9]{2}:[0-9]{2}\./, which Finale wrote on YYYY-MM-DD at HH:MM./'
}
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
cp "$template" "$work/scripts.txt"
if block "$guide" 4 '    USEMAINMENU &Lua' >"$work/rearranged.txt" &&
    (cd "$work" && "${checker[@]}" --scripts scripts.txt rearranged.txt >"$work/printed") &&
    [[ $(tail -n 1 "$work/printed") == "No findings." ]] &&
    [[ $(sed -E '/^$/q; s/  \(line [^)]*\)$//' "$work/printed" | sed '/^$/d') == "$described_menu" ]]; then
    pass "guide: the rearranged layout has no findings and makes the menu described"
else
    fail "guide: no rearranged layout, or it has findings, or does not make the menu described"
    cat "$work/printed"
fi

# The usage.
usage=$("${checker[@]}" --help | sed '/^$/q' | sed 's/^usage: //' | squeezed)
shown=$(block "$guide" 4 '    KiteLuaMenuCheck [--menu' | squeezed)
if [[ $shown == "$usage" ]]; then
    pass "guide: the usage shown is --help's"
else
    fail "guide: the usage shown is not --help's"
    printf '    shown:   %s\n    --help:  %s\n' "$shown" "$usage"
fi

# The guide's checker examples, in a folder as a user has it: the template that the plug-in
# wrote, and the layout (LAYOUT, from examples/) under the names that the checker looks for.
user_template=$work/user-template.txt
mkdir -p "$work/first-start"
(cd "$work/first-start" && "${host[@]}" --menu "$repo/examples/FinaleMenu.txt" --plugin-dir . \
    --answer yes --save-as-proposed >/dev/null 2>&1)
mv "$work/first-start/KiteLuaMenuLayout.txt" "$user_template"
user_folder() { # NAME LAYOUT
    mkdir -p "$work/$1"
    cp "$user_template" "$work/$1/KiteLuaMenuTemplate.txt"
    cp "$repo/examples/$2" "$work/$1/KiteLuaMenuLayout.txt"
}
user_folder user KiteLuaMenuLayout.txt
user_folder slips KiteLuaMenuLayout-with-slips.txt

# Without a LOCALAPPDATA, so that a layout of the machine's own user does not count.
(cd "$work/user" && "${checker[@]}" --test-local-app-data "") | without_written_date \
    >"$work/printed"
if block "$guide" 4 '    Checked KiteLuaMenuLayout.txt ' | without_written_date >"$work/shown" &&
    matches "$work/shown" "$work/printed"; then
    pass "guide: the menus shown are what the checker prints"
else
    fail "guide: the menus shown are not what the checker prints"
fi

(cd "$work/user" && "${checker[@]}" --test-local-app-data "" --watch --test-reports 1) |
    tail -n 1 | without_clock |
    squeezed >"$work/printed"
if block "$guide" 4 '    Checked at ' | without_clock | squeezed | cmp -s - "$work/printed"; then
    pass "guide: the watching checker's last line is the one shown"
else
    fail "guide: the watching checker's last line is not the one shown"
    printf '    printed: %s\n' "$(<"$work/printed")"
fi

(cd "$work/slips" && "${checker[@]}" --test-local-app-data "" --quiet) >"$work/printed"
block "$guide" 4 '    KiteLuaMenuCheck --quiet' | tail -n +2 |
    awk '/^  / { sub(/^ +/, ""); line = line " " $0; next }
         { if (NR > 1) print line; line = $0 } END { print line }' >"$work/shown"
if [[ -s $work/shown ]] && matches "$work/shown" "$work/printed"; then
    pass "guide: the checker example is what the checker prints"
else
    fail "guide: the checker example is not what the checker prints"
fi

[[ $failed -eq 0 ]]
