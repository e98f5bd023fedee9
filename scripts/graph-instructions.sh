#!/usr/bin/env bash
# Counts the instructions (valgrind's callgrind: the same count for the same
# program and input, however loaded the machine is) of the first graph window and
# of the Sun Path window, each from its command to its first paint (the probes'
# FirstGraph), against the plain two-chart Qt Charts window of azelo_graph_floor,
# and prints the ratios. Over an aim it says "over" and still succeeds, as
# azelo_probe_runner does; a probe that fails fails the script.
#   scripts/graph-instructions.sh [build-folder]     (default build-bench, Release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
count() {
  valgrind --tool=callgrind --toggle-collect='*FirstGraph*' --callgrind-out-file=/dev/null \
    "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
floor=$(count "$build/bin/azelo_graph_floor")
[[ -n "$floor" ]] || { echo "graph-instructions: azelo_graph_floor failed" >&2; exit 1; }
echo "Graph windows against a plain two-chart Qt Charts window (instructions, callgrind):"
while read -r what program aim; do
  instructions=$(count "$build/bin/$program")
  [[ -n "$instructions" ]] || { echo "graph-instructions: $program failed" >&2; exit 1; }
  ratio=$(awk -v p="$instructions" -v f="$floor" 'BEGIN { printf "%.2f", p / f }')
  over=$(awk -v r="$ratio" -v a="$aim" 'BEGIN { print (r > a) ? "  over" : "" }')
  printf '  %-12s %5s (%s / %s)  <= %s%s\n' "$what" "$ratio" "$instructions" "$floor" "$aim" "$over"
done <<'LIST'
first-graph azelo_graph_probe 1.5
sun-path azelo_sun_path_probe 2.0
LIST
