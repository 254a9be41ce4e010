#!/usr/bin/env bash
# Checks the shipped DLL as Finale sees it: exactly the seven entry points exported by name,
# imports from Windows' own DLLs only, and the version resource 1.0.7.0 ("1.07").
set -euo pipefail
dll=$1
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

resources=$("$windres" -J coff -O rc -i "$dll")
grep -q 'FILEVERSION 1, 0, 7, 0' <<<"$resources" || fail "file version is not 1.0.7.0"
grep -q 'PRODUCTVERSION 1, 0, 7, 0' <<<"$resources" || fail "product version is not 1.0.7.0"
grep -q 'VALUE "OriginalFilename", "KiteLuaMenuWin.fxt"' <<<"$resources" || fail "file name"
grep -q 'VALUE "FileDescription", "Kite Lua Menu Organizer"' <<<"$resources" || fail "description"
grep -q 'VALUE "ProductVersion", "1.07"' <<<"$resources" || fail "product version text"
grep -q '29412, "Tern Lua"' <<<"$resources" || fail "string table"

[[ $failed -eq 0 ]] && echo "KiteLuaMenuWin.fxt: 7 exports, system imports only, version 1.0.7.0"
exit $failed
