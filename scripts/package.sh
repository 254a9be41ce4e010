#!/usr/bin/env bash
# Makes the release a user installs, build/KiteLuaMenu-VERSION-win64.zip, from a Release
# build of the Windows build (build/windows-release):
#   KiteLuaMenuWin.fxt           the plug-in
#   KiteLuaMenuCheck.exe         the layout checker
#   KiteLuaMenu-UsersGuide.txt   docs/UsersGuide.txt with Windows line ends, for Notepad
# Both programs ship without their debug information, which stays beside the zip as
# build/NAME.debug (each program names its file in .gnu_debuglink). The zip is made by
# cmake -E tar, so that nothing beyond the build's own tools is needed; what it holds is then
# checked. VERSION is the short version text that CMake writes into KiteLuaMenuVersion.h.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset windows-release >/dev/null
cmake --build --preset windows-release

objcopy=x86_64-w64-mingw32-objcopy
objdump=x86_64-w64-mingw32-objdump
release=build/windows-release
guide=docs/UsersGuide.txt
header_value() { sed -n "s/^#define $1 \"\(.*\)\"$/\1/p" "$release/version/KiteLuaMenuVersion.h"; }
version=$(header_value KITELUAMENU_VERSION_TEXT)
file_version=$(header_value KITELUAMENU_VERSION_FILE_TEXT)
name=KiteLuaMenu-$version-win64
stage=build/$name
zip=build/$name.zip
files=(KiteLuaMenuWin.fxt KiteLuaMenuCheck.exe KiteLuaMenu-UsersGuide.txt)

# Notepad reads a file without a byte-order mark in the ANSI code page: plain ASCII reads
# the same in every one.
if LC_ALL=C grep -n '[^ -~]' "$guide" >&2; then
    echo "package.sh: $guide: the lines above hold characters other than printable ASCII" >&2
    exit 1
fi

rm -rf "$stage" "$zip"
mkdir -p "$stage"
for program in KiteLuaMenuWin.fxt KiteLuaMenuCheck.exe; do
    "$objcopy" --only-keep-debug "$release/$program" "build/$program.debug"
    "$objcopy" --strip-unneeded --add-gnu-debuglink="build/$program.debug" \
        "$release/$program" "$stage/$program"
done
sed 's/$/\r/' "$guide" >"$stage/KiteLuaMenu-UsersGuide.txt"
(cd "$stage" && cmake -E tar cf "../$name.zip" --format=zip "${files[@]}")

# The check, on the files as they come out of the zip.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$zip")
failed=0
fail() { echo "FAIL: $*"; failed=1; }
listing=$(cd "$unpacked" && find . -type f | sed 's|^\./||' | sort)
[[ $listing == "$(printf '%s\n' "${files[@]}" | sort)" ]] || fail "the zip holds: $listing"
bash tests/dll/check-dll.sh --stripped "$unpacked/KiteLuaMenuWin.fxt" "$file_version" "$version" ||
    failed=1
if "$objdump" -h "$unpacked/KiteLuaMenuCheck.exe" | grep -q ' \.debug_'; then
    fail "KiteLuaMenuCheck.exe has debug sections"
fi
lines=$(wc -l <"$unpacked/KiteLuaMenu-UsersGuide.txt")
crlf_lines=$(grep -c $'\r$' "$unpacked/KiteLuaMenu-UsersGuide.txt" || true)
[[ $lines -gt 0 && $lines -eq $crlf_lines ]] || fail "the guide's lines do not all end in CR LF"
cmp -s <(tr -d '\r' <"$unpacked/KiteLuaMenu-UsersGuide.txt") "$guide" || fail "the guide differs from $guide"
[[ $failed -eq 0 ]] || exit 1

size() { stat -c %s "$1"; }
echo "wrote $zip ($(size "$zip") bytes):"
for file in "${files[@]}"; do
    echo "  $file  $(size "$stage/$file") bytes"
done
echo "debug information kept in build/KiteLuaMenuWin.fxt.debug and build/KiteLuaMenuCheck.exe.debug"
