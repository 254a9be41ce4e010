#!/usr/bin/env bash
# Makes docs/menu-under-wine.png: the bundled example menu bar after the plug-in rearranged it
# with examples/KiteLuaMenuLayout.txt, as Windows (Wine, on Xvfb) draws it, with the "Scripts"
# menu and its "Pitch and Clefs" submenu open. Installs what it needs when it is missing, through
# install-deps.sh: the builds' tools, and xdotool and imagemagick for opening the menus and
# taking the picture.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh screenshot
cmake --preset windows >/dev/null
cmake --build --preset windows --target menuhost KiteLuaMenuWin

if [[ -z ${DISPLAY:-} ]]; then
    exec bash scripts/with-display.sh bash "$0" "$@"
fi

plugin_dir=$(mktemp -d)
trap 'rm -rf "$plugin_dir"' EXIT
cp examples/KiteLuaMenuLayout.txt "$plugin_dir/"
wine build/windows/menuhost.exe --menu examples/FinaleMenu.txt --plugin-dir "$plugin_dir" \
    --show 20 >/dev/null 2>&1 &
host=$!

window=
for _ in $(seq 60); do
    window=$(xdotool search --name '^Finale$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    sleep 0.5
done
[[ -n $window ]] || { echo "screenshot.sh: the host's window did not appear" >&2; exit 1; }
# The plug-in rearranges the menu bar once the host's message loop runs.
sleep 3
xdotool key --window "$window" alt+s
sleep 1
xdotool key --window "$window" p
sleep 1

eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p docs
import -window root -crop "880x230+${X}+${Y}" +repage docs/menu-under-wine.png
wait "$host"
echo "wrote docs/menu-under-wine.png"
