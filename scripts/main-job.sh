#!/usr/bin/env bash
# The main job: builds ondri and runs the end-to-end transmitter test program against
# zarnemu, the virtual tester, which the program starts on a free loopback port and stops
# at the end. Arguments go to the program: a real tester's resource name, or --simulate.
# With --signaling first, the signaling test program (BER and PER of a connected EUT) runs
# instead, with the arguments that follow.
set -euo pipefail
cd "$(dirname "$0")/.."
program=ondri-transmitter-test
if [ "${1:-}" = "--signaling" ]; then
  program=ondri-signaling-test
  shift
fi
bash scripts/setup.sh
out=${ONDRI_BUILD_ROOT:-out}/main
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDRI_BUILD_TESTS=OFF >/dev/null
cmake --build "$out" -j "$(nproc)"
if [ $# -eq 0 ]; then
  exec "$out/examples/$program" --zarnemu "$out/emulator/zarnemu"
fi
exec "$out/examples/$program" "$@"
