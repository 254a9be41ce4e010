#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as the checked-in .clang-format says, and
# names the command that formats the ones that are not.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' sources < <(find . \( -path ./build -o -path ./.git \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z)
report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1) && exit 0
# "./menu/MenuRecord.cpp:12:5: error: code should be clang-formatted [...]"
mapfile -t unformatted < <(sed -n 's|^\./\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*|\1|p' \
    <<<"$report" | sort -u)
if [[ ${#unformatted[@]} -eq 0 ]]; then
    printf '%s\n' "$report" >&2
    echo "check-format.sh: clang-format failed" >&2
    exit 1
fi
echo "check-format.sh: not formatted as .clang-format says (${#unformatted[@]} files); apply it with" >&2
printf '  clang-format -i' >&2
printf ' %q' "${unformatted[@]}" >&2
echo >&2
exit 1
