#!/usr/bin/env bash
# Installs the Debian packages that building and testing ondri need (root, apt-get).
# Only missing packages are installed; the package lists are refreshed only when needed.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format lld libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev libfast-float-dev
  python3 python3-pyvisa python3-pyvisa-py python3-numpy doxygen
  lxi-tools rpcbind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Installing must start no service: rpcbind is installed for a test that runs it in a private
# network namespace, never as the machine's portmapper. Without a policy of its own the
# machine gets one for the time of the install.
hold_services() {
  [ -e /usr/sbin/policy-rc.d ] && return
  printf '#!/bin/sh\nexit 101\n' >/usr/sbin/policy-rc.d
  chmod 755 /usr/sbin/policy-rc.d
  trap 'rm -f /usr/sbin/policy-rc.d' EXIT
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  hold_services
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
