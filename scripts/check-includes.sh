#!/usr/bin/env bash
# Checks that inside each folder of code the files depend one way: no file includes a header
# of its folder whose own files include it back. A header's own files are the header and the
# source files that implement it; a source file names the header it implements by including it
# first, as MenuRecord.cpp begins with MenuRecord.h and MoveItem.cpp with FinPIMenuUtil.h.
# A program's main file (main, wmain, LLVMFuzzerTestOneInput) implements none. Includes are
# matched by file name within the folder and the folders below it.
#
#   check-includes.sh [FOLDER...]     (default: every folder that holds code)
set -euo pipefail
cd "$(dirname "$0")/.."
folders=("$@")
[[ ${#folders[@]} -gt 0 ]] ||
    folders=("class files" menu layout plugin sim menufile host checker bench fuzz tests)

# "PART HEADER FILE" for each include of a header of the folder: the part that FILE belongs to
# (a header's own name, or the header a source file implements) depends on HEADER.
dependencies() { # FOLDER
    find "$1" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 awk '
        FNR == 1 { name = FILENAME; sub(/.*\//, "", name); files[FILENAME] = name }
        /^#include "/ {
            header = $0; sub(/^#include "/, "", header); sub(/".*/, "", header); sub(/.*\//, "", header)
            count[FILENAME]++; included[FILENAME, count[FILENAME]] = header
        }
        /^(extern "C" )?int (w?main|LLVMFuzzerTestOneInput)\(/ { program[FILENAME] = 1 }
        END {
            for (file in files) if (files[file] ~ /\.h$/) headers[files[file]] = 1
            for (file in files) {
                part = files[file]
                if (part ~ /\.cpp$/ && !(file in program) && count[file] > 0 && (included[file, 1] in headers))
                    part = included[file, 1]
                for (i = 1; i <= count[file]; i++) {
                    header = included[file, i]
                    if ((header in headers) && header != part) print part, header, file
                }
            }
        }'
}

status=0
for folder in "${folders[@]}"; do
    edges=$(dependencies "$folder")
    [[ -n $edges ]] || continue
    # tsort names the parts of a loop on standard error and fails.
    if loop=$(cut -d' ' -f1,2 <<<"$edges" | tsort 2>&1 >/dev/null); then
        continue
    fi
    status=1
    parts=$(sed -n 's/^tsort: \([^ :]*\)$/\1/p' <<<"$loop" | sort -u)
    echo "check-includes.sh: in $folder/, these parts include one another in a loop:" >&2
    # Each include that links two of them, as "FILE includes HEADER".
    while read -r part header file; do
        if grep -qxF "$part" <<<"$parts" && grep -qxF "$header" <<<"$parts"; then
            echo "  $file includes $header" >&2
        fi
    done <<<"$edges"
    echo "  A file may include only headers below its own in its folder; see the order at the top" >&2
    echo "  of menu/FinPIMenuUtil.h and layout/KiteLuaMenu.h." >&2
done
exit $status
