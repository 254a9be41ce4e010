#!/usr/bin/env bash
# Runs a command with a private Xvfb display and a Wine prefix of the project's own, so that the
# Windows build's programs can open real windows and dialogs; stops Xvfb by its process id.
set -euo pipefail

display=99
while [[ -e /tmp/.X${display}-lock || -e /tmp/.X11-unix/X${display} ]]; do
    display=$((display + 1))
done
# A white screen behind the windows (-wr), so that a picture of menus that reach beyond their
# window (scripts/screenshot.sh) shows them on white.
Xvfb ":${display}" -nolisten tcp -wr -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X${display} ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -e /tmp/.X11-unix/X${display} ]]; then
    echo "with-display.sh: Xvfb did not start on display :${display}" \
        "(is the xvfb package installed? try: Xvfb :${display})" >&2
    exit 1
fi

root=$(cd "$(dirname "$0")/.." && pwd)
export DISPLAY=":${display}"
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$root/build/wineprefix}"
# No Mono or Gecko installers on a new prefix: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
"$@"
