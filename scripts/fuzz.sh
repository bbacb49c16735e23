#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds each and prints
# its executed-units count, as many targets at a time as the machine has cores (or
# ONDRI_FUZZ_JOBS). Usage: scripts/fuzz.sh <fuzz build dir> [seconds]
set -euo pipefail
dir=$1
seconds=${2:-60}
jobs=${ONDRI_FUZZ_JOBS:-$(nproc)}

# One target: its corpus and log beside the build; prints its line, or its log's end and
# fails.
run_target() {
  local target=$1 seconds=$2 dir=$3 name corpus log
  name=$(basename "$target")
  corpus="$dir/corpus/$name"
  log="$dir/corpus/$name.log"
  mkdir -p "$corpus"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$corpus-" \
      "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $name FAILED"
    return 1
  fi
  echo "fuzz: $name ok, $(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}') runs in ${seconds}s"
}
export -f run_target

targets=$(find "$dir/tests/fuzz" -maxdepth 1 -type f -executable 2>/dev/null | sort)
if [ -z "$targets" ]; then
  echo "fuzz: no targets built"
  exit 0
fi
# xargs ends with a non-zero status when any target failed; each line is printed whole.
xargs -P "$jobs" -I{} bash -c 'run_target "$@"' _ {} "$seconds" "$dir" <<<"$targets"
