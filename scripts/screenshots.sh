#!/usr/bin/env bash
# Plays to every screen in every language and writes its picture:
#   bash scripts/screenshots.sh [OUT_DIR]      (default build/screenshots)
# Each scripts/screenshots/*.play is a headless script. Its "# set KEY JSON" lines change the save it
# starts from (a finished prologue, in the language being shot); "# new game" starts without a save.
# "shot NAME" writes OUT_DIR/LANG/NAME.png and "{lang}" stands for the language code. A screen that
# shows a placeholder fails the script, naming the missing pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
wq=build/default/wq
if [[ ! -x $wq ]]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j"$(nproc)" --target wq
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The default save of a new game, to change per play.
printf 'frames 1\n' | "$wq" --headless --script - --data-dir "$work/new" >/dev/null
template=$(cat "$work/new/WQ7716.json")

set_key() {  # JSON KEY VALUE: the JSON with the key's value replaced
  local json=$1 key=$2 value=$3
  printf '%s' "$json" | sed -E "s/\"$key\":(\[[^]]*\]|\"[^\"]*\"|[^,}]*)/\"$key\":$(printf '%s' "$value" | sed 's/[&/\]/\\&/g')/"
}

count=0
for lang in rus eng portu spa; do
  mkdir -p "$out/$lang"
  for play in scripts/screenshots/*.play; do
    data="$work/$lang-$(basename "$play" .play)"
    mkdir -p "$data"
    if ! grep -q '^# new game' "$play"; then
      save=$(set_key "$template" tutorial 10)
      save=$(set_key "$save" lang "\"$lang\"")
      while read -r _ _ key value; do
        save=$(set_key "$save" "$key" "$value")
      done < <(grep '^# set ' "$play")
      printf '%s' "$save" >"$data/WQ7716.json"
    fi
    grep -v '^#' "$play" | sed -e "s#^shot \(.*\)#screenshot $out/$lang/\1.png#" -e "s#{lang}#$lang#g" |
      "$wq" --headless --script - --data-dir "$data" >/dev/null 2>"$work/err" || {
      cat "$work/err" >&2
      echo "$play ($lang) stopped" >&2
      exit 1
    }
    grep "no picture for sprite" "$work/err" >>"$work/missing" || true
    count=$((count + $(grep -c '^shot ' "$play")))
  done
done
echo "wrote $count screenshots under $out"
# A screen that shows a placeholder is missing a picture.
if [[ -s $work/missing ]]; then
  sort -u "$work/missing" >&2
  exit 1
fi
