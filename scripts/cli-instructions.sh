#!/usr/bin/env bash
# Counts the instructions (valgrind's callgrind: the same count for the same
# program and input, however loaded the machine is) of the command line against
# its floor, azelo_cli_floor, a program of the core and the command line alone,
# and prints the ratios. Fails when one is over its aim: the program must not pay
# for the window it does not open.
#   scripts/cli-instructions.sh [build-folder]     (default build-bench, Release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
aim=1.3
count() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
status=0
echo "Command line against a program of the core alone (instructions, callgrind):"
while IFS= read -r args; do
  # shellcheck disable=SC2086
  program=$(count "$build/bin/azelo" $args)
  # shellcheck disable=SC2086
  floor=$(count "$build/bin/azelo_cli_floor" $args)
  ratio=$(awk -v p="$program" -v f="$floor" 'BEGIN { printf "%.2f", p / f }')
  over=$(awk -v r="$ratio" -v a="$aim" 'BEGIN { print (r > a) ? "  over" : "" }')
  printf '  %-60s %5s (%s / %s)  <= %s%s\n' "azelo $args" "$ratio" "$program" "$floor" "$aim" "$over"
  [[ -z "$over" ]] || status=1
done <<'LIST'
--version
table --lat 52.52 --lon 13.40 --zone 1 --date 2026-06-21 --format csv
table --lat 52.52 --lon 13.40 --tz Europe/Berlin --date 2026-06-21 --format csv
LIST
exit $status
