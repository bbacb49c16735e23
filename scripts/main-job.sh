#!/usr/bin/env bash
# The main job: builds ondri and runs the end-to-end test program against zarnemu.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
out=${ONDRI_BUILD_ROOT:-out}/main
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDRI_BUILD_TESTS=OFF >/dev/null
cmake --build "$out" -j "$(nproc)"
exec "$out/examples/ondri_identify" "$@"
