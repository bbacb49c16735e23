#!/usr/bin/env bash
# Builds ondri from scratch and runs every test: the format check, the plain build, then the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the locking tests
# under ThreadSanitizer, and a short run of every fuzz target. Every build treats compiler
# warnings as errors. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
out=${ONDRI_BUILD_ROOT:-out}
ctest_args=(--output-on-failure --no-tests=error -j "$jobs" --timeout 600)

start=$SECONDS
step() { echo; echo "=== $* (at $((SECONDS - start)) s)"; }

step "format check"
bash scripts/format.sh --check

step "plain build (with the benchmarks) and tests"
cmake -S . -B "$out/plain" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDRI_BUILD_BENCH=ON \
  -DONDRI_WERROR=ON >/dev/null
cmake --build "$out/plain" -j "$jobs"
ctest --test-dir "$out/plain" "${ctest_args[@]}"

step "reference pages (an undocumented export fails the build)"
cmake -S . -B "$out/plain" -DONDRI_BUILD_DOCS=ON >/dev/null
cmake --build "$out/plain" -j "$jobs" --target ondri_docs

step "Debian packages (contents and dependencies)"
bash scripts/check_packages.sh "$out/plain"

step "address and undefined-behaviour sanitizers"
cmake -S . -B "$out/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DONDRI_SANITIZE=address,undefined -DONDRI_WERROR=ON >/dev/null
cmake --build "$out/asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$out/asan" "${ctest_args[@]}"

step "thread sanitizer on the session table and locks, and on threads sharing a session"
cmake -S . -B "$out/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DONDRI_SANITIZE=thread \
  -DONDRI_WERROR=ON >/dev/null
cmake --build "$out/tsan" -j "$jobs" --target core_session_test drivers_peer_test
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "$out/tsan" "${ctest_args[@]}" \
  -R '^(Session(Table|Lock)|SharedSession|Locking/CloseDuringCall)\.'

step "fuzz targets, briefly"
CC=clang CXX=clang++ cmake -S . -B "$out/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DONDRI_BUILD_FUZZ=ON -DONDRI_SKIP="examples" -DONDRI_WERROR=ON >/dev/null
cmake --build "$out/fuzz" -j "$jobs" --target ondri_fuzz
bash scripts/fuzz.sh "$out/fuzz" "${ONDRI_FUZZ_SECONDS:-10}"

step "all tests passed"
