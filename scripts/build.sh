#!/usr/bin/env bash
# Configures and builds both builds: build/native (simulated Windows) and build/windows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
for preset in native windows "$@"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done
