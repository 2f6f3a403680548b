#!/usr/bin/env bash
# Installs what building and testing need, when it is missing (Debian; as root or via sudo).
# Usage: scripts/setup.sh [extra Debian packages...]
set -euo pipefail

packages=(cmake ninja-build g++ clang binutils libgtest-dev libgmock-dev "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
