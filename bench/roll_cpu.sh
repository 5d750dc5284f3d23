#!/usr/bin/env bash
# CPU of one roll with its whole spin, in the real program on a private Xvfb through xcb.
# Usage: bench/roll_cpu.sh [ROLLS]    (needs xvfb-run; builds into build-bench/)
set -euo pipefail
cd "$(dirname "$0")/.."
rolls="${1:-15}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target zorvo_bench -j 4 >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/run" LANG="${LANG:-C.UTF-8}" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$PWD/build-bench/bin/zorvo_roll_cpu" "$rolls"
