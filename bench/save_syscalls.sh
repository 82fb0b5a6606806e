#!/usr/bin/env bash
# System calls of the headless game that the save costs, counted by strace:
# those of 6,000 idle frames of the main scene with a full bag, and the
# renames (one per write) and fsyncs of five points spent one at a time.
# Each figure is the difference between two plays from the same save, so
# start-up and exit cancel out. Usage: bash bench/save_syscalls.sh [WQ]
set -euo pipefail
cd "$(dirname "$0")/.."
wq=${1:-build/default/wq}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/hero.json" <<'EOF'
{"tutorial":10,"lang":"eng","lvl":10,"power":40,"agility":40,"money":12345,
"item":["health00","health01","sword01","knife00","axe00","shield01","helmet10","armor10","boots10",
"bracers10","leggings10","scroll00","chest00","subject00","sword02","axe01"],
"equip":["sword00","shield00","helmet00","armor00","leggings00","boots00","bracers00"]}
EOF

# Writes "CALL COUNT" for every system call of one play of the script to the file named.
calls() {
  rm -rf "$work/data" && mkdir "$work/data" && cp "$work/hero.json" "$work/data/WQ7716.json"
  strace -f -c -o "$work/counts" "$wq" --headless --script "$1" --data-dir "$work/data" >/dev/null 2>&1
  awk 'NF >= 5 && $NF != "total" && $NF != "syscall" {print $NF, $4}' "$work/counts" | sort >"$2"
}
# The calls the second script makes beyond the first: "CALL COUNT" lines.
extra() {
  calls "$1" "$work/first"
  calls "$2" "$work/second"
  join -a 2 -e 0 -o 0,1.2,2.2 "$work/first" "$work/second" | awk '$3 != $2 {print $1, $3 - $2}'
}

printf 'frames 120\n' >"$work/settled"
printf 'frames 120\nframes 6000\n' >"$work/idle"
printf 'frames 120\npress City\nframes 60\n' >"$work/status"
{
  cat "$work/status"
  for _ in 1 2 3 4 5; do printf 'press Handler_power\nframes 60\n'; done
} >"$work/points"

idle=$(extra "$work/settled" "$work/idle")
echo "6,000 idle frames: $(awk '{n += $2} END {print n + 0}' <<<"$idle") system calls (${idle//$'\n'/, })"
points=$(extra "$work/status" "$work/points")
renames=$(awk '$1 == "rename" {print $2}' <<<"$points")
fsyncs=$(awk '$1 == "fsync" {print $2}' <<<"$points")
echo "5 points spent: ${renames:-0} writes, ${fsyncs:-0} fsyncs"
