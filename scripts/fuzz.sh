#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for the given number
# of seconds (default 60), starting from its committed seed corpus in
# fuzz/corpus/<target>/. New inputs go to build-fuzz/corpus/<target>/, crashes to
# build-fuzz/findings/. With --build-only the targets are built and not run.
#   scripts/fuzz.sh [--build-only] [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
if [[ "${1:-}" == "--build-only" ]]; then build_only=1; shift; fi
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(number_text radiance_file settings_file startup_picture)
fi

cxx=${AZELO_FUZZ_CXX:-clang++}
if ! command -v "$cxx" >/dev/null; then
  echo "fuzz.sh: $cxx not found (scripts/install-deps.sh installs clang)" >&2
  exit 1
fi

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DAZELO_FUZZ=ON -DAZELO_SANITIZE=ON -DAZELO_BUILD_UI=OFF -DAZELO_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" \
  --target "${targets[@]/#/fuzz_}" >/dev/null
((build_only)) && { echo "fuzz targets built in build-fuzz/bin"; exit 0; }

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p build-fuzz/findings
# Inputs may reach past the limit a reader keeps (libFuzzer's own default is 4 KiB
# or the largest seed, and it lets the length grow slowly): the data-file reader
# takes 64 KiB and must be seen beyond it from the start.
max_len_of() {
  case "$1" in
    radiance_file) echo $((64 * 1024 + 4096)) ;;
    *) echo 0 ;;
  esac
}
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "== fuzz_$t for ${seconds}s"
  max_len=()
  if (($(max_len_of "$t") > 0)); then max_len=(-max_len="$(max_len_of "$t")" -len_control=0); fi
  if ! build-fuzz/bin/fuzz_"$t" "${max_len[@]}" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t-" \
      "build-fuzz/corpus/$t" "fuzz/corpus/$t" 2>"build-fuzz/fuzz_$t.log"; then
    status=1
    echo "fuzz_$t found a problem; see build-fuzz/fuzz_$t.log and build-fuzz/findings/"
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE' "build-fuzz/fuzz_$t.log" || true
done
exit $status
