#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds each and prints
# its executed-units count. Usage: scripts/fuzz.sh <fuzz build dir> [seconds]
set -euo pipefail
dir=$1
seconds=${2:-60}
found=0
while IFS= read -r target; do
  found=1
  name=$(basename "$target")
  corpus="$dir/corpus/$name"
  log="$dir/corpus/$name.log"
  mkdir -p "$corpus"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$corpus-" \
      "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $name FAILED"
    exit 1
  fi
  echo "fuzz: $name ok, $(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}') runs in ${seconds}s"
done < <(find "$dir/tests/fuzz" -maxdepth 1 -type f -executable 2>/dev/null | sort)
[ "$found" -eq 1 ] || echo "fuzz: no targets built"
