#!/usr/bin/env bash
# Start-up time, memory and idle CPU of Zorvo beside a bare Qt Widgets window that shows a line of
# text, in paired, alternating runs on a private Xvfb: once without a window manager and once
# under openbox. Then the CPU of one roll beside its bare yardstick (bench/roll_cpu.sh).
# The figures to quote are the RATIO lines (medians of the paired ratios); absolute times drift.
# Usage: bench/startup.sh [RUNS]    (needs xvfb, openbox, and libxdamage-dev for the first-paint
# figures; DESKTOP_BENCH overrides the bench tool's path)
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)"
cd "$root"
runs="${1:-10}"
# The shared bench tool sits beside the project's folder.
bench="${DESKTOP_BENCH:-$root/../shared/tools/desktop-bench.sh}"
if [ ! -x "$bench" ]; then
  echo "desktop-bench.sh not found at $bench; set DESKTOP_BENCH to its path" >&2
  exit 2
fi
if ! pkg-config --exists xdamage 2>/dev/null; then
  echo "note: without libxdamage-dev the bench tool gives no first-paint figures" >&2
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target zorvo_bench -j 4 >/dev/null

zorvo=("zorvo" '^Zorvo$' -- "$root/build-bench/bin/zorvo")
bare=("bare" '^Bare$' -- "$root/build-bench/bin/zorvo_bare_window")
echo "## without a window manager"
"$bench" -q -n "$runs" --idle 5 "${zorvo[@]}" --pair "${bare[@]}"
echo "## under openbox"
"$bench" -q -n "$runs" --idle 5 --wm openbox "${zorvo[@]}" --pair "${bare[@]}"
echo "## one roll's CPU"
bench/roll_cpu.sh 3 10 | grep '^ROLL'
