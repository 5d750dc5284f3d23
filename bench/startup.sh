#!/usr/bin/env bash
# Start-up time, memory and idle CPU of Zorvo beside a bare Qt Widgets window that shows a line of
# text (bench/bare_window.cpp), in paired, alternating runs on a private Xvfb: once without a
# window manager and once under openbox. Then the CPU of one roll beside its bare yardstick
# (bench/roll_cpu.sh).
# Each run starts the program through bench/window_watch.cpp, which times from its exec to its
# window's map (viewable) and to its first paint, then reads its memory and its CPU while idle,
# with a fresh HOME, config and runtime folder, so the game always starts from no settings.
# Per program it prints the median, min and max of each figure; then, per figure, the median of
# the paired ratios, which are the figures to quote (absolute times drift on a busy machine):
#   RATIO start_ms zorvo/bare median_of_paired_ratios=<x> min=<x> max=<x> pairs=<k>
# Usage: bench/startup.sh [RUNS [IDLE_SECONDS]]    (defaults 10 and 5; needs xvfb, openbox,
# x11-utils, libx11-dev and libxdamage-dev, which tools/install-deps.sh installs; builds into
# build-bench/)
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)"
cd "$root"
runs="${1:-10}"
idle="${2:-5}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ && "$idle" =~ ^[0-9]+$ ]]; then
  echo "usage: bench/startup.sh [RUNS [IDLE_SECONDS]]" >&2
  exit 2
fi

missing=()
for tool in Xvfb:xvfb openbox:openbox xprop:x11-utils pkg-config:pkg-config; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
pkg-config --exists x11 2>/dev/null || missing+=(libx11-dev)
pkg-config --exists xdamage 2>/dev/null || missing+=(libxdamage-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "bench/startup.sh needs: ${missing[*]} (tools/install-deps.sh installs them)" >&2
  exit 2
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target zorvo_bench -j 4 >/dev/null
bin="$root/build-bench/bin"
if [ ! -x "$bin/zorvo_window_watch" ]; then
  echo "build-bench/bin/zorvo_window_watch was not built (see cmake's message about it)" >&2
  exit 2
fi

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
stop_display() {
  local pid
  for pid in $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  wm_pid=""
  xvfb_pid=""
}
trap 'stop_display; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

# A private Xvfb on a free display number (Xvfb picks it and writes it to -displayfd once it
# listens); -noreset keeps its state when the last program of a run leaves.
start_display() {
  local number="$work/display-$1"
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$number" \
    2>"$work/xvfb-$1.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do
    if [ -s "$number" ]; then
      display=":$(head -n 1 "$number")"
      if DISPLAY="$display" xprop -root >/dev/null 2>&1; then
        return 0
      fi
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb-$1.log" >&2
  exit 1
}

# openbox with a home of its own, ready once it names itself on the root window; started anew
# should it end first.
start_openbox() {
  mkdir -p "$work/wm-home"
  for _ in 1 2 3; do
    env -i PATH="$PATH" HOME="$work/wm-home" DISPLAY="$display" openbox --sm-disable \
      >>"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
      if DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
      then
        return 0
      fi
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=""
  done
  echo "openbox did not start:" >&2
  cat "$work/openbox.log" >&2
  exit 1
}

# One run in a clean environment of its own: run PASS LABEL INDEX TITLE PROGRAM.
# Appends its RUN line to $work/PASS-LABEL, unless it is the warm-up (index 0).
run() {
  local pass=$1 label=$2 index=$3 title=$4 program=$5
  local home="$work/home-$pass-$label-$index"
  mkdir -p "$home" && mkdir -m 700 "$home/run"
  local line
  if ! line=$(env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
      XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      "$bin/zorvo_window_watch" --name "$label" --title "$title" --idle "$idle" \
      --log "$home/output.log" -- "$bin/$program"); then
    echo "$label run $index ($pass) failed; its output:" >&2
    cat "$home/output.log" >&2
    exit 1
  fi
  [ "$index" -gt 0 ] && echo "$line" >>"$work/$pass-$label"
  rm -rf "$home"
}

# Median, min and max of the numbers on standard input ("-" skipped), each printed with the
# printf format FORMAT: "median=<x> min=<x> max=<x> n=<k>".
stats() {
  { grep -E '^[0-9.]+$' || true; } | sort -g | awk -v f="$1" '
    { v[NR] = $1 }
    END {
      if (NR == 0) { print "median=- min=- max=- n=0"; exit }
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "median=" f " min=" f " max=" f " n=%d\n", m, v[1], v[NR], NR
    }'
}
# The values of one figure from RUN lines, in run order.
figure() { sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }

pass() {
  local pass=$1
  run "$pass" zorvo 0 Zorvo zorvo
  run "$pass" bare 0 Bare zorvo_bare_window
  for i in $(seq "$runs"); do
    run "$pass" zorvo "$i" Zorvo zorvo
    run "$pass" bare "$i" Bare zorvo_bare_window
  done
  for label in zorvo bare; do
    for f in start_ms:%.1f first_paint_ms:%.1f rss_kb:%.0f pss_kb:%.0f idle_cpu_ms:%.1f \
        idle_paints:%.1f; do
      printf '%-5s %-14s %s\n' "$label" "${f%%:*}" \
        "$(figure "${f%%:*}" <"$work/$pass-$label" | stats "${f#*:}")"
    done
  done
  for f in start_ms first_paint_ms; do
    paste -d ' ' <(figure "$f" <"$work/$pass-zorvo") <(figure "$f" <"$work/$pass-bare") \
      | awk '$1 ~ /^[0-9.]+$/ && $2 ~ /^[0-9.]+$/ && $2 > 0 { print $1 / $2 }' \
      | stats %.3f | awk -v f="$f" '{
          sub(/^median=/, "", $1); sub(/^n=/, "", $4)
          print "RATIO " f " zorvo/bare median_of_paired_ratios=" $1 " " $2 " " $3 " pairs=" $4 }'
  done
}

echo "## without a window manager (medians over $runs paired runs, idle CPU over $idle s)"
start_display bare
pass bare
stop_display
echo "## under openbox"
start_display openbox
start_openbox
pass openbox
stop_display
echo "## one roll's CPU"
bench/roll_cpu.sh 3 10 | grep '^ROLL'
