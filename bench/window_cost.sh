#!/usr/bin/env bash
# CPU and memory of the game's window under Xvfb (no GPU): the main scene
# left unchanged for 10 s after a warm-up, or with "fade" the town map and
# the home taking turns every quarter second, so that a fade always runs
# (needs xdotool). Needs xvfb (apt-get install xvfb).
# Usage: bash bench/window_cost.sh [path/to/wq] [seconds] [fade]
set -euo pipefail
cd "$(dirname "$0")/.."
wq=${1:-build/release/wq}
seconds=${2:-10}
mode=${3:-still}
work=$(mktemp -d)
xvfb_pid=""
wq_pid=""
clicker_pid=""
cleanup() {
  [[ -n $clicker_pid ]] && kill "$clicker_pid" 2>/dev/null || true
  [[ -n $wq_pid ]] && kill "$wq_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A finished prologue: the game opens on the main scene.
mkdir -p "$work/data"
python3 - "$work/data/WQ7716.json" <<'PY'
import json, sys
save = {"equip": ["sword00", "shield00", "helmet00", "armor00", "leggings00", "boots00", "bracers00"],
        "item": ["health00", "health01", "sword01", "knife00", "axe00", "shield01", "helmet10", "armor10",
                 "boots10", "bracers10", "leggings10", "scroll00", "chest00", "subject00", "sword02", "axe01"],
        "money": 12345, "tutorial": 10, "lvl": 10, "power": 40, "agility": 40, "lang": "eng"}
json.dump(save, open(sys.argv[1], "w"))
PY

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
DISPLAY=$display "$wq" --data-dir "$work/data" >"$work/out" 2>&1 &
wq_pid=$!
sleep 3

if [[ $mode == fade ]]; then
  # The map's Home, then the home's way back (the window fills the 1280 x 720 screen).
  (while true; do
    DISPLAY=$display xdotool mousemove 380 210 click 1
    sleep 0.25
    DISPLAY=$display xdotool mousemove 1205 45 click 1
    sleep 0.25
  done) &
  clicker_pid=$!
  sleep 1
fi

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$wq_pid/stat"; }
start=$(cpu)
sleep "$seconds"
end=$(cpu)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$wq_pid/status")
renderer=$(grep -o 'renderer: .*' "$work/out" || true)
awk -v c=$((end - start)) -v t="$ticks" -v s="$seconds" -v r="$rss" 'BEGIN {
  printf "cpu_seconds=%.2f over %d s (%.1f%% of one core), rss=%.1f MB\n", c / t, s, 100 * c / t / s, r / 1024 }'
