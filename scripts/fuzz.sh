#!/usr/bin/env bash
# Fuzzes the save reader for SECONDS (default 60) with libFuzzer, seeded so a
# run can be replayed. Needs clang and its fuzzer runtime; says so and stops
# without failing where they cannot be had.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! bash scripts/install-deps.sh clang libclang-rt-14-dev || ! command -v clang++ >/dev/null; then
  echo "fuzz: no clang with a fuzzer runtime here; the save reader was not fuzzed"
  exit 0
fi
CXX=clang++ cmake -S . -B build/fuzz -DWQ_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j"$(nproc)"
# New inputs go to a scratch folder; the repository's seeds stay as they are.
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
if ! build/fuzz/wq_fuzz_save -seed=1 -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/save.dict -artifact_prefix=build/fuzz/ -print_final_stats=1 "$found" fuzz/corpus \
  >build/fuzz/fuzz.log 2>&1; then
  tail -n 80 build/fuzz/fuzz.log
  echo "fuzz: the save reader failed; the input that did it is in build/fuzz/ (crash-*)" >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units)' build/fuzz/fuzz.log || true
echo "fuzz: the save reader held for ${seconds} s"
