#!/usr/bin/env bash
# Installs the Debian packages that building and testing ondri need (root, apt-get).
# Only missing packages are installed; the package lists are refreshed only when needed.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format lld libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev libfast-float-dev
  python3 python3-pyvisa python3-pyvisa-py doxygen
  lxi-tools rpcbind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
