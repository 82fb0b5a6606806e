#!/usr/bin/env bash
# Fails when a file includes a header of a folder later in the order below: includes run one way, from
# the top (app, tests) down to the engine. Every folder is a level of its own, so two folders that
# include each other fail too. A file in a folder the order does not name fails as well: a new folder
# takes its place here first.
#   bash scripts/check-includes.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first; a path belongs to the longest folder of the list it lies under (src/ left off).
order=(
  engine
  services
  state
  ui
  game
  items
  inventory
  shop
  ads
  dungeons
  hub
  story
  story/prologue
  story/chapter1
  scenes
  engine/sdl
  app
  fuzz
  bench
  tests
)

# Arrows let through by name; none today, and each one should say why.
allowed=()

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' src app tests bench fuzz |
  awk -v order="${order[*]}" -v allowed="$(printf '%s\n' "${allowed[@]}")" '
    BEGIN {
      n = split(order, folders, " ")
      for (i = 1; i <= n; i++) level[folders[i]] = i
      m = split(allowed, pairs, "\n")
      for (i = 1; i <= m; i++) if (pairs[i] != "") ok[pairs[i]] = 1
    }
    # The level of a path, "" when no folder of the order holds it.
    function level_of(path,    best, f) {
      sub(/^src\//, "", path)
      best = ""
      for (f in level)
        if (index(path, f "/") == 1 && (best == "" || length(f) > length(best))) best = f
      return best
    }
    {
      file = $0
      sub(/:.*/, "", file)
      line = $0
      sub(/^[^:]*:/, "", line)
      number = line
      sub(/:.*/, "", number)
      header = line
      sub(/^[^"]*"/, "", header)
      sub(/".*/, "", header)
      # A name with no folder is the including file'"'"'s neighbour.
      if (header !~ /\//) next
      from = level_of(file)
      to = level_of(header)
      if (from == "") { printf "%s: folder not in the include order\n", file; bad = 1; next }
      if (to == "") { printf "%s:%s: \"%s\" is in no folder of the include order\n", file, number, header; bad = 1; next }
      if (level[to] > level[from] && !((file " " header) in ok)) {
        printf "%s:%s: %s includes \"%s\", which comes later (%s above %s)\n", file, number, from, header, to, from
        bad = 1
      }
    }
    END { exit bad }
  ' || {
  echo "includes run from engine up to tests: ${order[*]}" >&2
  exit 1
}
