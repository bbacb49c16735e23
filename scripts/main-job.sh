#!/usr/bin/env bash
# The main job: builds ondri, starts zarnemu (the virtual tester) on a free loopback port
# and runs the end-to-end test program against it through the built-in VISA library.
# With arguments, they are passed to the program instead (for example a real tester's
# resource name, or nothing but "--simulate").
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
out=${ONDRI_BUILD_ROOT:-out}/main
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDRI_BUILD_TESTS=OFF >/dev/null
cmake --build "$out" -j "$(nproc)"
program="$out/examples/ondri_identify"

if [ $# -gt 0 ]; then
  [ "$1" = "--simulate" ] && exec "$program"
  exec "$program" "$@"
fi

# zarnemu prints the resource name to use as its first line.
coproc EMULATOR { exec "$out/emulator/zarnemu" --port 0; }
emulator_pid=$EMULATOR_PID
trap 'kill "$emulator_pid" 2>/dev/null; wait "$emulator_pid" 2>/dev/null || true' EXIT
read -r -t 10 resource <&"${EMULATOR[0]}"
echo "zarnemu: $resource"
"$program" "$resource"
