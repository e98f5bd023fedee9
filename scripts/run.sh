#!/usr/bin/env bash
# Sets up a fresh machine, builds Azelo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DAZELO_BUILD_TESTS=OFF
cmake --build build --target azelo -j"$(nproc)"
exec ./build/bin/azelo "$@"
