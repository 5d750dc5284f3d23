#!/usr/bin/env bash
# CPU of one roll with its whole spin: the real program (bench/roll_cpu.cpp) and its yardstick, a
# bare Qt window whose five pictures change as the dice do (bench/bare_spin.cpp), each on a
# private Xvfb through xcb, in alternating runs. Prints each run's figures, then the medians over
# the runs and the median of the paired ratios, as CPU time drifts on a shared machine.
# Usage: bench/roll_cpu.sh [RUNS [ROLLS]]    (needs xvfb-run; builds into build-bench/)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
rolls="${2:-10}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target zorvo_bench -j 4 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One run of a benchmark in a clean environment of its own; prints its figure lines.
run() {
  local home="$work/home-$1-$2"
  mkdir -p "$home" && mkdir -m 700 "$home/run"
  env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/run" LANG="${LANG:-C.UTF-8}" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$PWD/build-bench/bin/$1" "$rolls" 2>/dev/null
}
median_of() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
figure() { awk -v f="$1" '$1 == f { print $5 }'; }

for round in $(seq "$runs"); do
  run zorvo_roll_cpu "$round" | tee "$work/zorvo-$round"
  run zorvo_bare_spin "$round" | tee "$work/bare-$round"
  z=$(figure roll_cpu_ms <"$work/zorvo-$round")
  b=$(figure roll_cpu_ms <"$work/bare-$round")
  echo "$z" >>"$work/zorvo"
  echo "$b" >>"$work/bare"
  awk -v z="$z" -v b="$b" 'BEGIN { printf "%.3f\n", z / b }' >>"$work/ratio"
  figure click_cpu_ms <"$work/zorvo-$round" >>"$work/click"
  awk '$1 == "short_spins" { print $2 }' "$work/zorvo-$round" >>"$work/short"
done
echo "ROLL zorvo_roll_cpu_ms=$(median_of <"$work/zorvo") bare_spin_cpu_ms=$(median_of <"$work/bare")" \
     "zorvo/bare median_of_paired_ratios=$(median_of <"$work/ratio")" \
     "click_cpu_ms=$(median_of <"$work/click") short_spins=$(awk '{ s += $1 } END { print s }' "$work/short")/$((runs * rolls))" \
     "(medians over $runs runs of $rolls rolls)"
