#!/usr/bin/env bash
# Start-up time, memory and idle CPU of Zorvo beside a bare Qt Widgets window, under Xvfb.
# Usage: bench/startup.sh [RUNS]    (needs xvfb, xdotool; uses desktop-bench.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10}"
bench="${DESKTOP_BENCH:-../shared/tools/desktop-bench.sh}"
if [ ! -x "$bench" ]; then
  echo "desktop-bench.sh not found; set DESKTOP_BENCH to its path" >&2
  exit 2
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target zorvo_bench >/dev/null
"$bench" -n "$runs" --idle 5 bare '^Bare$' -- "$PWD/build-bench/bin/zorvo_bare_window"
"$bench" -n "$runs" --idle 5 zorvo '^Zorvo$' -- "$PWD/build-bench/bin/zorvo"
