#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: a later start beside a running copy
# that is stopped (kill -STOP). The kernel still takes the later start's connection and request
# on the stopped copy's socket; nothing answers.
# - Its lock replaced meanwhile (garbled, or naming a process that has gone): the later start
#   still finds the copy alive, tells the player and ends with status 1, and once the copy goes
#   on, a further start brings it to the front.
# - The stopped copy is ended (SIGTERM, then SIGCONT) while a later start waits for its answer:
#   the later start runs the game.
# Usage: stopped_copy_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
. "$(dirname "$0")/desktop.sh"
. "$(dirname "$0")/game_windows.sh"
export LANG=C.UTF-8
own_runtime_folder
mkdir -p "$XDG_CONFIG_HOME"
lock="$XDG_CONFIG_HOME/ZorvonPrefTiedosto.lock"

start_game() {
  "$zorvo" >"$work/$1.log" 2>&1 &
  started=$!
  until_true dice_of "$started" || fail "$1: the dice window did not appear"
}
quit_game() {
  xdotool windowactivate --sync "$(dice_of "$1")" 2>/dev/null
  quit_with_ctrl_q "$1"
}

for replaced_by in garbled gone; do
  start_game "running-$replaced_by"
  running=$started
  kill -STOP "$running"
  case $replaced_by in
    garbled) printf '\377\023garbled\n' >"$lock.new" ;;
    gone) sed '1s/.*/2147483647/' "$lock" >"$lock.new" ;;
  esac
  touch -d '-1 hour' "$lock.new"
  mv "$lock.new" "$lock"

  "$zorvo" >"$work/later-$replaced_by.log" 2>&1 &
  later=$!
  until_true box_of "$later" || fail "lock $replaced_by: the later start did not tell the player"
  dice_of "$later" && fail "lock $replaced_by: the later start ran a game beside the stopped copy"
  xdotool windowactivate --sync "$(box_of "$later")" key Return
  ends_with_status "$later" 1 "lock $replaced_by: the later start, after its box,"

  kill -CONT "$running"
  "$zorvo" >"$work/further-$replaced_by.log" 2>&1 &
  further=$!
  ends_with_status "$further" 0 "lock $replaced_by: a further start, which the running copy answers,"
  until_true active_is "$(dice_of "$running")" || fail "lock $replaced_by: the running copy did not come to the front"
  quit_game "$running"
  rm -f "$lock"
done

start_game "stopped"
running=$started
kill -STOP "$running"
"$zorvo" >"$work/later.log" 2>&1 &
later=$!
until_true asked_by 1 || fail "the later start did not ask the stopped copy"
kill -TERM "$running"
kill -CONT "$running"
until_true gone "$running" || fail "the stopped copy did not end"
wait "$running"
until_true dice_of "$later" || fail "the later start did not run the game once the stopped copy ended"
box_of "$later" && fail "the later start told of a running copy that had ended"
quit_game "$later"
echo "3 passed, 0 failed"
