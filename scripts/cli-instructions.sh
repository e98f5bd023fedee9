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

# A city by name against the same command given its numbers: the place index opens
# from its cache (made here first, in a folder of this run), so a --place command
# stays within 3 times the instructions of one without.
place_aim=3
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
XDG_CACHE_HOME=$cache "$build/bin/azelo" places Tromso >/dev/null
echo "A place by name against its numbers (instructions, callgrind; the index cached):"
while IFS='|' read -r named numbers; do
  # shellcheck disable=SC2086
  program=$(XDG_CACHE_HOME=$cache count "$build/bin/azelo" $named)
  # shellcheck disable=SC2086
  floor=$(XDG_CACHE_HOME=$cache count "$build/bin/azelo" $numbers)
  ratio=$(awk -v p="$program" -v f="$floor" 'BEGIN { printf "%.2f", p / f }')
  over=$(awk -v r="$ratio" -v a="$place_aim" 'BEGIN { print (r > a) ? "  over" : "" }')
  printf '  %-60s %5s (%s / %s)  <= %s%s\n' "azelo $named" "$ratio" "$program" "$floor" "$place_aim" "$over"
  [[ -z "$over" ]] || status=1
done <<'LIST'
suntimes --place Tromso --date 2026-06-21|suntimes --lat 69.6489 --lon 18.9551 --zone 1 --date 2026-06-21
suntimes --lat 39.9 --lon 116.4 --date 2026-06-21|suntimes --lat 39.9 --lon 116.4 --zone 8 --date 2026-06-21
LIST
exit $status
