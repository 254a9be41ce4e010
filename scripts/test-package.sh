#!/usr/bin/env bash
# Runs what ships: the plug-in and the checker as they come out of the release zip that
# scripts/package.sh made (a stripped Release build), under Wine, through scenarios of each and
# the checker's console test. The stand-in host and the console runner come from the Windows
# build (build/windows, which scripts/build.sh makes); the host loads the plug-in that lies
# beside it, so it is copied in beside the unpacked plug-in.
#
#   test-package.sh        (after scripts/build.sh and scripts/package.sh; needs DISPLAY)
set -euo pipefail
cd "$(dirname "$0")/.."
: "${DISPLAY:?Wine needs a display: run it through scripts/with-display.sh}"

version_header=build/windows-release/version/KiteLuaMenuVersion.h
version=$(sed -n 's/^#define KITELUAMENU_VERSION_TEXT "\(.*\)"$/\1/p' "$version_header")
zip=build/KiteLuaMenu-$version-win64.zip
host=build/windows/menuhost.exe
console_run=build/windows/tests/console_run.exe
for file in "$zip" "$host" "$console_run"; do
    if [[ ! -f $file ]]; then
        echo "test-package.sh: $file is missing: run scripts/build.sh and scripts/package.sh" >&2
        exit 1
    fi
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$zip")
cp "$host" "$unpacked/menuhost.exe"

# A first start with the template written and applied, in English and Spanish, a file held
# open, layouts built in place and in a new menu, a plug-in folder past 1,024 units; the checker
# on the bundled example, on findings, in Spanish and on file names outside the code page; and
# both where the user may not write (scripts/test-unprivileged.sh).
host_scenarios=(firstrun-yes-proposed firstrun-spanish firstrun-chosen-file-held-sharing-deletion
    layout-template layout-in-place layout-plugin-folder-of-1104-units)
checker_scenarios=(no-findings-bundled-example lines-that-do-nothing passed-over-spanish-message
    files-named-outside-the-code-page)

failed=0
echo "The release package's KiteLuaMenuWin.fxt, through menuhost.exe:"
for scenario in "${host_scenarios[@]}"; do
    bash tests/scenarios/run.sh windows "$unpacked/menuhost.exe" "$scenario" | grep -v ' passed, ' ||
        failed=1
done
echo "The release package's KiteLuaMenuCheck.exe:"
for scenario in "${checker_scenarios[@]}"; do
    bash tests/checker/run.sh windows "$unpacked/KiteLuaMenuCheck.exe" "$scenario" |
        grep -v ' passed, ' || failed=1
done
bash tests/console/run.sh "$console_run" "$unpacked/KiteLuaMenuCheck.exe" || failed=1
echo "The release package's programs where the user may not write, as a user other than root:"
bash scripts/test-unprivileged.sh "$unpacked" | grep -v ' passed, ' || failed=1
exit $failed
