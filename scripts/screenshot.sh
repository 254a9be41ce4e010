#!/usr/bin/env bash
# Makes docs/menu-under-wine.png: the preview window of KiteLuaMenuCheck --show (Wine, on Xvfb)
# with the bundled example menu bar as the plug-in's interpreter rearranged it by
# examples/KiteLuaMenuLayout.txt, and the "Scripts" menu and its "Pitch and Clefs" submenu open.
# scripts/xscreen.py presses the keys a user would press and takes the picture, through the X
# libraries that Wine needs anyway. Installs what it needs when it is missing, through
# install-deps.sh: the builds' tools, and python3 and libxtst6 for xscreen.py.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh screenshot
cmake --preset windows >/dev/null
cmake --build --preset windows --target KiteLuaMenuCheck

if [[ -z ${DISPLAY:-} ]]; then
    exec bash scripts/with-display.sh bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/FinaleMenu.txt examples/KiteLuaMenuLayout.txt "$work/"
checker=$(realpath build/windows/KiteLuaMenuCheck.exe)
(cd "$work" && exec wine "$checker" --show --menu FinaleMenu.txt >/dev/null 2>&1) &
checker_pid=$!

title="KiteLuaMenuCheck - KiteLuaMenuLayout.txt"
geometry=
for _ in $(seq 60); do
    geometry=$(python3 scripts/xscreen.py find "$title" 2>/dev/null) && break
    sleep 0.5
done
[[ -n $geometry ]] || { echo "screenshot.sh: the preview window did not appear" >&2; exit 1; }
read -r x y width height <<<"$geometry"
sleep 1
python3 scripts/xscreen.py keys "$title" alt+s p
mkdir -p docs
python3 scripts/xscreen.py grab "$x" "$y" "$width" "$height" docs/menu-under-wine.png
# Closing the window ends the checker.
python3 scripts/xscreen.py keys "$title" Escape Escape alt+F4
wait "$checker_pid"
echo "wrote docs/menu-under-wine.png"
