#!/usr/bin/env bash
# Instructions and allocations per step of every scenario, counted by
# callgrind (repeatable whatever else the machine does). Builds the bench
# preset first. Usage: bash bench/frame_costs.sh [SCENARIO...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${WQ_BENCH_BUILD:-build/bench}
if [[ -z ${WQ_BENCH_BUILD:-} ]]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j8 --target wq_frame_cost >/dev/null
fi
names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
  mapfile -t names < <("$build/wq_frame_cost" 2>&1 | awk 'NR>2 {print $1}')
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
printf '%-16s %14s %10s\n' scenario instructions allocs
for name in "${names[@]}"; do
  steps=600
  # A fight's and a countdown's figures are averages over a change a second.
  case $name in window_fight | window_countdown) steps=600 ;; window_*) steps=30 ;; changed_write) steps=60 ;; esac
  line=$(valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/$name" \
    "$build/wq_frame_cost" "$name" "$steps" 2>/dev/null)
  total=$(awk '/^summary:|^totals:/ {print $2; exit}' "$out/$name")
  allocs=${line##*allocs_per_step=}
  printf '%-16s %14d %10s\n' "$name" $((total / steps)) "$allocs"
done
