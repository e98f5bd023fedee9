#!/usr/bin/env bash
# Sets up a fresh machine, builds Azelo and starts it. Arguments go to the program
# (./scripts/run.sh table --format csv > out.csv), which starts in the caller's folder:
# an AZELO.DTA or azelo.bmp there is found, and relative paths mean what they say.
# The set-up and build messages go to standard error, so that standard output
# carries only the program's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
{
  "$root"/scripts/install-deps.sh
  cmake -S "$root" -B "$root"/build -DCMAKE_BUILD_TYPE=Release -DAZELO_BUILD_TESTS=OFF
  cmake --build "$root"/build --target azelo -j"$(nproc)"
} >&2
exec "$root"/build/bin/azelo "$@"
