#!/usr/bin/env bash
# Installs what building and testing need, when it is missing (Debian; as root or via sudo).
# Usage: scripts/setup.sh [--windows]   (--windows: the MinGW-w64 toolchains and Wine too)
set -euo pipefail

packages=(cmake ninja-build g++ clang binutils libgtest-dev libgmock-dev googletest libbenchmark-dev libclang-rt-14-dev libxml2-utils)
windows=0
[ "${1:-}" = "--windows" ] && windows=1
if [ $windows -eq 1 ]; then
  packages+=(g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 wine32:i386)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ $windows -eq 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386 # 32-bit Wine
fi
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
