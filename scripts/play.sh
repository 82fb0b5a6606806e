#!/usr/bin/env bash
# Builds the game and opens its window; arguments go to wq (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target wq
exec build/default/wq "$@"
