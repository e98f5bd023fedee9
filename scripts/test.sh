#!/usr/bin/env bash
# Sets up a fresh machine, checks the formatting, builds Azelo with
# AddressSanitizer and UndefinedBehaviorSanitizer and warnings as errors, runs every
# test, runs each benchmark once briefly and prints the start-up figures.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-format.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DAZELO_SANITIZE=ON -DAZELO_WERROR=ON
cmake --build build-test -j"$(nproc)"
# The core and its tests build and pass without Qt: any use of Qt fails this build.
cmake -S . -B build-core -DCMAKE_BUILD_TYPE=Debug -DAZELO_BUILD_UI=OFF -DAZELO_WERROR=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
cmake --build build-core -j"$(nproc)"
ctest --test-dir build-core --output-on-failure -j"$(nproc)"
# The command line without the window prints what the full build prints.
table_args=(table --lat 52.52 --lon 13.40 --tz Europe/Berlin --date 2026-03-28 --days 2
  --start 0 --stop 24 --step 7 --format csv --data data/AZELO.DTA)
if ! cmp -s <(build-core/bin/azelo "${table_args[@]}") <(build-test/bin/azelo "${table_args[@]}"); then
  echo "azelo built without the window prints another table than the full build" >&2
  exit 1
fi
echo "core-only azelo: the same CSV as the full build"
export QT_QPA_PLATFORM=offscreen
# Leak detection is on for the core tests; the widget tests turn it off themselves
# (tests/CMakeLists.txt), since Qt and fontconfig keep caches alive until exit.
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
if [[ -x build-test/bin/azelo_bench ]]; then
  build-test/bin/azelo_bench --benchmark_min_time=0.01
fi
# The fuzz targets must build (libFuzzer needs clang); ctest above replayed their
# corpora already. scripts/fuzz.sh <seconds> runs them.
if command -v clang++ >/dev/null; then
  ./scripts/fuzz.sh --build-only
fi
if [[ -x build-test/bin/azelo_startup_probe ]]; then
  ASAN_OPTIONS=detect_leaks=0 build-test/bin/azelo_startup_probe
  # Start-up, first graph and memory as ratios to plain-Qt floors measured in the
  # same run, from a Release build of the probes alone.
  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
  if ! cmake --build build-bench -j"$(nproc)" --target azelo_probes >build-bench/probes.log 2>&1; then
    cat build-bench/probes.log
    exit 1
  fi
  build-bench/bin/azelo_probe_runner 15
  # The same windows by instruction count, which the machine's load leaves alone.
  ./scripts/graph-instructions.sh build-bench
fi
# The command line loads no window: its instructions against a program of the core
# alone, from the same Release build.
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)" --target azelo azelo_cli_floor >build-bench/cli.log 2>&1 ||
  { cat build-bench/cli.log; exit 1; }
./scripts/cli-instructions.sh build-bench
