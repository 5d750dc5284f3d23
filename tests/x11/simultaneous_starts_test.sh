#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: starts that meet.
# - Two starts at once. The first is held as it takes the socket on which later starts find it (a
#   preloaded library, StartGate, holds its bind() until the test lets it go); the second comes
#   then. With no lock (a full disk) or with an hour-old lock that cannot be read (garbled, or
#   empty), the second start waits for the first, brings its game to the front and ends with
#   status 0: one game, and no box.
# - A slow start (a loaded machine, a slow home folder): the first start is held once it has its
#   socket, before it reads its settings, for longer than a running game may take to answer. Three
#   later starts ask it and wait as long as it is starting, without a box. Its start done, it is
#   held once more before its events run, until just after the later starts' first wait would have
#   run out; they give it their whole time from then, bring its game to the front and end with
#   status 0.
# - A slow start that a quit signal (a logout) reaches: the later start that waits for it goes on
#   waiting while it saves its settings on its way out (held longer than a running game may take
#   to answer), then runs the game itself, with no box.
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
# The later starts (the process ids after $1) must end with status 0, and the first start's game be
# the only one, in front. $1 names the road in a failure.
one_game_in_front() {
  local road=$1 later
  shift
  for later in "$@"; do ends_with_status "$later" 0 "$road: the later start $later"; done
  until_true dice_of "$first" || fail "$road: the first start's game did not appear"
  until_true active_is "$(dice_of "$first")" || fail "$road: the game did not come to the front"
  for later in "$@"; do shows_a_window "$later" && fail "$road: the later start $later left a window"; done
  [ "$(search_windows --onlyvisible --name '^Zorvo$' | wc -l)" -eq 1 ] || fail "$road: more than one Zorvo window"
  kill -KILL "$first"
  wait "$first" 2>/dev/null
}
# Microseconds as seconds, for a failure's words.
seconds() { printf '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000)); }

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
  until_true test -e "$gate.entered-bind" || fail "$road: the first start did not come to its socket"
  start "$limit" "second-$road"
  second=$started
  until_true eval 'waits_for_the_guard $second || shows_a_window $second || gone $second' \
    || fail "$road: the second start neither waited for the first nor did anything else"
  shows_a_window "$second" && fail "$road: while the first start took its socket, the second showed a window of its own"
  gone "$second" && fail "$road: the second start ended before the first had started"
  release "$gate"
  one_game_in_front "$road" "$second"
done

export XDG_CONFIG_HOME="$work/config-slow-start"
mkdir -p "$XDG_CONFIG_HOME"
gate="$work/gate-slow-start"
mkfifo "$gate"
start unlimited first-slow-start LD_PRELOAD="$gate_library" GATE_ACCESS_PATH="$XDG_CONFIG_HOME/ZorvonPrefTiedosto" \
  GATE_MARK_DIR="$XDG_RUNTIME_DIR/" GATE_FIFO="$gate" GATE_ENTERED="$gate.entered"
first=$started
until_true test -e "$gate.entered-access" || fail "slow start: the first start did not come to its settings"
laters=()
for i in 1 2 3; do
  start unlimited "later-$i-slow-start"
  laters+=("$started")
  until_true eval "asked_by $i"' || shows_a_window $started || gone $started' \
    || fail "slow start: the later start $started did not ask the first"
  clock
  [ "$i" -eq 1 ] && first_asked=$now
  last_asked=$now
done
# Longer than a game whose start is done may take to answer, and ending a moment before the later
# starts' second wait of the answer time does, so that the first start's mark comes just before.
stays_true 8 eval '! shows_a_window ${laters[0]} && ! gone ${laters[0]}' \
  || fail "slow start: a later start did not wait for the first (a window of its own, or it ended)"
for later in "${laters[@]}"; do
  shows_a_window "$later" && fail "slow start: the later start $later showed a window of its own"
  gone "$later" && fail "slow start: the later start $later ended while the first was starting"
done
release "$gate"
until_true test -e "$gate.entered-mark" || fail "slow start: the first start did not mark its start done"
clock
marked=$now
# A later start's first wait of the answer time (5 s) ends 5, 10, 15... seconds after it asked. The
# first start is held from its mark until just after such an end for each later start, within
# 3 s: well inside the answer time a later start gives it from the mark on.
answer_us=5000000
end=$last_asked
while [ $((end - (last_asked - first_asked))) -le "$marked" ]; do end=$((end + answer_us)); done
hold=$((end + 300000 - marked))
[ "$hold" -le 3000000 ] || hold=3000000
sleep "$(seconds "$hold")"
release "$gate"
one_game_in_front "slow start (held $(seconds "$hold") s from its mark)" "${laters[@]}"

export XDG_CONFIG_HOME="$work/config-quit-on-start"
mkdir -p "$XDG_CONFIG_HOME"
settings="$XDG_CONFIG_HOME/ZorvonPrefTiedosto"
gate="$work/gate-quit-on-start"
mkfifo "$gate"
start unlimited first-quit-on-start LD_PRELOAD="$gate_library" GATE_ACCESS_PATH="$settings" \
  GATE_SAVE_PATH="$settings" GATE_FIFO="$gate" GATE_ENTERED="$gate.entered"
first=$started
until_true test -e "$gate.entered-access" || fail "quit on start: the first start did not come to its settings"
start unlimited later-quit-on-start
later=$started
until_true eval 'asked_by 1 || shows_a_window $later || gone $later' || fail "quit on start: the later start did not ask the first"
kill -TERM "$first"
release "$gate"
until_true test -e "$gate.entered-save" || fail "quit on start: the first start did not save its settings as it quit"
# Longer than a game that runs may take to answer.
stays_true 6 eval '! shows_a_window $later && ! gone $later' \
  || fail "quit on start: the later start did not wait for the game on its way out (a window of its own, or it ended)"
release "$gate"
ends_with_status "$first" 0 "quit on start: the first start"
until_true dice_of "$later" || fail "quit on start: the later start's game did not appear"
box_of "$later" && fail "quit on start: the later start showed a box"
kill -KILL "$later"
wait "$later" 2>/dev/null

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
echo "6 passed, 0 failed"
