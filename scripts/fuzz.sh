#!/usr/bin/env bash
# Fuzzes the layout interpreter for SECONDS (default 60), starting from the corpus in
# fuzz/corpus. New inputs go to a scratch folder, so the repository's corpus stays small; a
# crash leaves its input in build/fuzz/ and fails this script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/fuzz/layout_fuzzer -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "$work" fuzz/corpus
