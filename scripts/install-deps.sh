#!/usr/bin/env bash
# Installs the Debian packages the game builds with, if any is missing, and
# the further ones named as arguments.
set -euo pipefail

packages=(build-essential cmake pkg-config nlohmann-json3-dev libfmt-dev libsdl2-dev libsdl2-ttf-dev
  libsdl2-image-dev fonts-dejavu-core libgtest-dev libbenchmark-dev clang-format clang-tidy "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "these packages are missing and there is no sudo: ${missing[*]}" >&2
  exit 1
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
