#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: starts that meet.
# - Two starts at once. The first is held as it takes the socket on which later starts find it (a
#   preloaded library, StartGate, holds its bind() until the test lets it go); the second comes
#   then. With no lock (a full disk) or with an hour-old lock that cannot be read (garbled, or
#   empty), the second start waits for the first, brings its game to the front and ends with
#   status 0: one game, and no box.
# - A slow start (a loaded machine, a slow home folder): the first start is held once it has its
#   socket, before it reads its settings, for longer than a running game may take to answer. The
#   second start asks it and waits as long as it is starting, without a box, then brings its game
#   to the front and ends with status 0.
# - A start while the running game quits and its box waits for the person (the settings could not
#   be saved on a full disk): that box comes to the front, and the start ends with no box of its own.
# Usage: simultaneous_starts_test.sh PATH_TO_ZORVO PATH_TO_START_GATE_LIBRARY
set -u
zorvo="$1"
gate_library="$2"
. "$(dirname "$0")/desktop.sh"
. "$(dirname "$0")/game_windows.sh"
export LANG=C.UTF-8
own_runtime_folder
# A sanitizer's runtime need not come before the gate.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# Process $1 has open the file that guards the socket's name: it waits for another start to take it.
waits_for_the_guard() { ls -l "/proc/$1/fd" 2>/dev/null | grep -q " $XDG_RUNTIME_DIR/zorvo-.*\.lock\$"; }
# Process $1 shows a window of its own: a game, or a box.
shows_a_window() { [ -n "$(windows_of "$1")" ]; }
# Lets a start held at the gate (the FIFO $1) go on. Opened for reading and writing, a FIFO opens at
# once whether or not the start waits on it yet; it stays open, so the line waits there for it.
release() {
  local fd
  exec {fd}<>"$1"
  echo >&"$fd"
}
# A start held at its gate would outlive the test's end: a quit signal cannot reach it there.
on_exit() {
  local gate
  for gate in "$work"/gate-*; do [ -p "$gate" ] && release "$gate"; done
}
# Starts the game with files limited to $1 blocks (0: no file may grow, so no lock can be written)
# and the rest of the arguments as its environment; its process id into `started`, its output into
# the log $2 (through a process without the limit, so that a failure shows what it printed).
start() {
  local limit=$1 log=$2
  shift 2
  (trap '' XFSZ; ulimit -f "$limit"; exec env "$@" "$zorvo") > >(exec cat >"$work/$log.log") 2>&1 &
  started=$!
}
# Lets the start held at `gate` go; then the second start must end with status 0, and the first
# start's game be the only one, in front. $1 names the road in a failure.
one_game_in_front() {
  release "$gate"
  ends_with_status "$second" 0 "$1: the second start"
  until_true dice_of "$first" || fail "$1: the first start's game did not appear"
  until_true active_is "$(dice_of "$first")" || fail "$1: the game did not come to the front"
  shows_a_window "$second" && fail "$1: the second start left a window"
  [ "$(search_windows --onlyvisible --name '^Zorvo$' | wc -l)" -eq 1 ] || fail "$1: more than one Zorvo window"
  kill -KILL "$first"
  wait "$first" 2>/dev/null
}

for road in full-disk garbled-lock empty-lock; do
  export XDG_CONFIG_HOME="$work/config-$road"
  mkdir -p "$XDG_CONFIG_HOME"
  lock="$XDG_CONFIG_HOME/ZorvonPrefTiedosto.lock"
  limit=unlimited
  case $road in
    full-disk) limit=0 ;;
    garbled-lock) printf '\377\023garbled\n' >"$lock" ;;
    empty-lock) : >"$lock" ;;
  esac
  [ -e "$lock" ] && touch -d '-1 hour' "$lock"
  gate="$work/gate-$road"
  mkfifo "$gate"
  start "$limit" "first-$road" LD_PRELOAD="$gate_library" GATE_BIND_DIR="$XDG_RUNTIME_DIR/" \
    GATE_FIFO="$gate" GATE_ENTERED="$gate.entered"
  first=$started
  until_true test -e "$gate.entered" || fail "$road: the first start did not come to its socket"
  start "$limit" "second-$road"
  second=$started
  until_true eval 'waits_for_the_guard $second || shows_a_window $second || gone $second' \
    || fail "$road: the second start neither waited for the first nor did anything else"
  shows_a_window "$second" && fail "$road: while the first start took its socket, the second showed a window of its own"
  gone "$second" && fail "$road: the second start ended before the first had started"
  one_game_in_front "$road"
done

export XDG_CONFIG_HOME="$work/config-slow-start"
mkdir -p "$XDG_CONFIG_HOME"
gate="$work/gate-slow-start"
mkfifo "$gate"
start unlimited first-slow-start LD_PRELOAD="$gate_library" GATE_ACCESS_PATH="$XDG_CONFIG_HOME/ZorvonPrefTiedosto" \
  GATE_FIFO="$gate" GATE_ENTERED="$gate.entered"
first=$started
until_true test -e "$gate.entered" || fail "slow start: the first start did not come to its settings"
start unlimited second-slow-start
second=$started
until_true eval 'copy_asked || shows_a_window $second || gone $second' || fail "slow start: the second start did not ask the first"
# Longer than a game whose start is done may take to answer.
stays_true 6 eval '! shows_a_window $second && ! gone $second' \
  || fail "slow start: the second start did not wait for the first (a window of its own, or it ended)"
one_game_in_front "slow start"

export XDG_CONFIG_HOME="$work/config-quitting"
start 0 quitting
zorvo_pid=$started
until_true dice_window || fail "the game did not start on a full disk"
kill -TERM "$zorvo_pid"
until_true box_in_front || fail "no box told that the settings could not be saved"
box=$(box_window)
another_program Other +600+400
start unlimited later
later=$started
ends_with_status "$later" 0 "a start while the game's box waited"
until_true active_is "$box" || fail "the box that waits did not come to the front"
[ -z "$(windows_of "$later")" ] || fail "the later start showed a window of its own"
kill -0 "$zorvo_pid" 2>/dev/null || fail "the game ended before its box was answered"
xdotool key Return
ends_with_status "$zorvo_pid" 0 "the game, once its box was answered,"
echo "5 passed, 0 failed"
