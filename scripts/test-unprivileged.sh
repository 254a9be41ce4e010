#!/usr/bin/env bash
# The Windows build's scenarios of folders that the user may not write to (those with a file
# unwritable-folders in tests/scenarios and tests/checker), run as a user other than root: Wine
# run by root writes anywhere, where Windows lets only administrators write in Finale's plug-in
# folder under Program Files. Makes that user, klm-unprivileged, when it is missing (so it runs
# as root), copies the programs, the scenarios and the examples where the user can read them,
# and gives it a Wine prefix of its own and the display of the run.
#
#   bash scripts/with-display.sh bash scripts/test-unprivileged.sh [BUILD-FOLDER]
#
# BUILD-FOLDER holds menuhost.exe, KiteLuaMenuWin.fxt and KiteLuaMenuCheck.exe (default
# build/windows).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}
user=klm-unprivileged
: "${DISPLAY:?test-unprivileged.sh needs a display: run it under scripts/with-display.sh}"
if [[ $(id -u) -ne 0 ]]; then
    echo "test-unprivileged.sh: run it as root, which makes the user $user and runs as it" >&2
    exit 1
fi
if ! id -u "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/klm-unprivileged.XXXXXX")
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/home"
cp "$build/menuhost.exe" "$build/KiteLuaMenuWin.fxt" "$build/KiteLuaMenuCheck.exe" "$work/bin/"
cp -r tests examples "$work/"
chmod -R a+rX "$work"
chown "$user" "$work/home"

# A clean environment but for what Wine and the runners need.
as_user() { # COMMAND...
    runuser -u "$user" -- env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" \
        TMPDIR="$work/home" DISPLAY="$DISPLAY" WINEPREFIX="$work/home/wineprefix" \
        WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$@"
}

status=0
run_marked() { # RUNNER PROGRAM SCENARIOS-FOLDER
    local scenario
    for scenario in "$work/tests/$3"/*/; do
        [[ -f $scenario/unwritable-folders ]] || continue
        as_user bash "$work/tests/$1" windows "$work/bin/$2" "$(basename "$scenario")" || status=1
    done
}
run_marked scenarios/run.sh menuhost.exe scenarios
run_marked checker/run.sh KiteLuaMenuCheck.exe checker
exit $status
