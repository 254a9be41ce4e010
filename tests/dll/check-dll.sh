#!/usr/bin/env bash
# Checks the shipped DLL as Finale sees it: exactly the seven entry points exported by name,
# imports from Windows' own DLLs only, and the version resource VERSION ("TEXT"), the version
# that project(VERSION) in CMakeLists.txt gives. With --stripped, as scripts/package.sh
# ships it: no debug sections either.
#
#   check-dll.sh [--stripped] DLL VERSION TEXT        e.g. KiteLuaMenuWin.fxt 1.0.7.0 1.07
set -euo pipefail
stripped=0
if [[ $1 == --stripped ]]; then
    stripped=1
    shift
fi
dll=$1 version=$2 version_text=$3
objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres
failed=0
fail() { echo "FAIL: $*"; failed=1; }

expected_exports="FinaleExtensionEnumerate
FinaleExtensionEnumerate_UTF16
FinaleExtensionGetMenuStatus
FinaleExtensionInit
FinaleExtensionInvoke
FinaleExtensionTerminate
FinaleExtensionVersion"
actual_exports=$("$objdump" -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
    sed -n 's/^\s*\[ *[0-9]*\] //p' | sort)
[[ "$actual_exports" == "$expected_exports" ]] || fail "exports are: $actual_exports"

# Windows' own DLLs; msvcrt.dll is the system C runtime that MinGW-w64 links against.
system_dlls='^(KERNEL32|USER32|COMDLG32|MSVCRT)\.DLL$'
while read -r name; do
    [[ "${name^^}" =~ $system_dlls ]] || fail "imports from $name"
done < <("$objdump" -p "$dll" | sed -n 's/^\s*DLL Name: //p')

if [[ $stripped -eq 1 ]]; then
    debug_sections=$("$objdump" -h "$dll" | awk '$2 ~ /^\.debug_/ { print $2 }')
    [[ -z "$debug_sections" ]] || fail "debug sections: $(echo $debug_sections)"
fi

resources=$("$windres" -J coff -O rc -i "$dll")
numbers=${version//./, }
grep -qF "FILEVERSION $numbers" <<<"$resources" || fail "file version is not $version"
grep -qF "PRODUCTVERSION $numbers" <<<"$resources" || fail "product version is not $version"
grep -qF "VALUE \"FileVersion\", \"$version\"" <<<"$resources" || fail "file version text"
grep -qF "VALUE \"ProductVersion\", \"$version_text\"" <<<"$resources" ||
    fail "product version text is not $version_text"
grep -q 'VALUE "OriginalFilename", "KiteLuaMenuWin.fxt"' <<<"$resources" || fail "file name"
grep -q 'VALUE "FileDescription", "Kite Lua Menu Organizer"' <<<"$resources" || fail "description"
grep -q '29412, "Tern Lua"' <<<"$resources" || fail "string table"

what="7 exports, system imports only, version $version"
[[ $stripped -eq 1 ]] && what+=", no debug sections"
[[ $failed -eq 0 ]] && echo "$(basename "$dll"): $what"
exit $failed
