#!/usr/bin/env bash
# Makes the pictures of KiteLuaMenuCheck --show's preview window (Wine, on Xvfb) in docs/:
# - menu-under-wine.png: the bundled example menu bar as the plug-in's interpreter rearranged it
#   by examples/KiteLuaMenuLayout.txt, with the "Scripts" menu and its "Pitch and Clefs" submenu
#   open;
# - proposed-menu-under-wine.png: the layout that --propose writes for the 270 scripts of
#   tests/fixtures/lua-scripts.txt, with the "Kite Lua" menu and its "Notes & Rhythm" submenu
#   open.
#
#   screenshot.sh [layout|proposal]    (both pictures without an argument)
#
# scripts/xscreen.py presses the keys a user would press and takes the picture, through the X
# libraries that Wine needs anyway. Installs what it needs when it is missing, through
# install-deps.sh: the builds' tools, and python3 and libxtst6 for xscreen.py.
set -euo pipefail
cd "$(dirname "$0")/.."

which=${1:-both}
case $which in
layout | proposal | both) ;;
*) echo "usage: $0 [layout|proposal]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh screenshot
cmake --preset windows >/dev/null
cmake --build --preset windows --target KiteLuaMenuCheck

if [[ -z ${DISPLAY:-} ]]; then
    exec bash scripts/with-display.sh bash "$0" "$@"
fi

checker=$(realpath build/windows/KiteLuaMenuCheck.exe)
mkdir -p docs

# Runs the checker with ARGS in the folder WORK, waits for the preview window titled TITLE,
# presses KEYS in it and saves the picture as OUT: the window, and below and to its right as
# far as EXTRA-WIDTH and EXTRA-HEIGHT pixels more, where open menus reach beyond it.
picture() { # WORK TITLE "KEYS" EXTRA-WIDTH EXTRA-HEIGHT OUT ARGS...
    local work=$1 title=$2 keys=$3 wider=$4 taller=$5 out=$6
    shift 6
    (cd "$work" && exec wine "$checker" "$@" >/dev/null 2>&1) &
    local checker_pid=$! geometry=
    for _ in $(seq 60); do
        geometry=$(python3 scripts/xscreen.py find "$title" 2>/dev/null) && break
        sleep 0.5
    done
    [[ -n $geometry ]] || { echo "screenshot.sh: the preview window did not appear" >&2; exit 1; }
    local x y width height
    read -r x y width height <<<"$geometry"
    sleep 1
    # shellcheck disable=SC2086  # one word per key
    python3 scripts/xscreen.py keys "$title" $keys
    python3 scripts/xscreen.py grab "$x" "$y" $((width + wider)) $((height + taller)) "$out"
    # Closing the window ends the checker.
    python3 scripts/xscreen.py keys "$title" Escape Escape Escape alt+F4
    wait "$checker_pid"
    echo "wrote $out"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ $which != proposal ]]; then
    mkdir "$work/layout"
    cp examples/FinaleMenu.txt examples/KiteLuaMenuLayout.txt "$work/layout/"
    picture "$work/layout" "KiteLuaMenuCheck - KiteLuaMenuLayout.txt" "alt+s p" 0 0 \
        docs/menu-under-wine.png --show --menu FinaleMenu.txt
fi
if [[ $which != layout ]]; then
    mkdir "$work/proposal"
    bash tests/fixtures/menu-of-scripts.sh tests/fixtures/lua-scripts.txt >"$work/proposal/menu.txt"
    picture "$work/proposal" "KiteLuaMenuCheck - KiteLuaMenuLayout.proposed.txt" "alt+k r" 0 310 \
        docs/proposed-menu-under-wine.png --propose --show --menu menu.txt
fi
