#!/usr/bin/env bash
# Peak resident memory of one window shown every screen the screenshot plays reach, in the four
# languages, under Xvfb (needs xvfb). Builds the bench preset first; WQ_BENCH_BUILD=build/bench
# skips the build. Usage: bash bench/window_walk.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${WQ_BENCH_BUILD:-build/bench}
if [[ -z ${WQ_BENCH_BUILD:-} ]]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j8 --target wq_window_walk >/dev/null
fi
xvfb-run -a -s '-screen 0 1280x720x24' "$build/wq_window_walk" scripts/screenshots assets 2>/dev/null
