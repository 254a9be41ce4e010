#!/usr/bin/env bash
# Checks the formatting, then builds everything and runs every test: the native unit tests and
# scenarios, the same again under AddressSanitizer and UBSan, the Windows build's unit tests and
# scenarios under Wine, its scenarios of folders the user may not write to as a user other than
# root, the layout fuzz target for a minute, and the release package: made, then what it holds
# run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/build.sh native-sanitize

ctest --preset native
ctest --preset native-sanitize
bash scripts/with-display.sh ctest --preset windows
bash scripts/with-display.sh bash scripts/test-unprivileged.sh

# The layout fuzz target, for a bounded time; scripts/fuzz.sh SECONDS runs it longer. Its
# progress stream goes to a log: a run that passes shows its summary, one that fails the whole
# log, with libFuzzer's report and the failing input.
fuzz_log=build/fuzz-run.log
mkdir -p build
if ! bash scripts/fuzz.sh 60 >"$fuzz_log" 2>&1; then
    cat "$fuzz_log"
    echo "test.sh: the fuzz run failed (log: $fuzz_log)" >&2
    exit 1
fi
grep -E '^(INFO: seed corpus|Done |stat::)' "$fuzz_log"

# The release package: a Release build of the plug-in and the checker only, stripped, zipped
# and checked; then the plug-in and the checker unpacked from the zip run scenarios under Wine.
bash scripts/package.sh
bash scripts/with-display.sh bash scripts/test-package.sh
