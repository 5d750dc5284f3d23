#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: a message box at start comes alone,
# with no other window of the game behind it. A settings file that cannot be read (here a
# folder): the game starts once the box is dismissed. A running copy that does not answer (here
# a lock held by another live process): this copy ends with status 1.
# Usage: startup_box_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
. "$(dirname "$0")/desktop.sh"
export LANG=C.UTF-8

# The box is the game's one window on screen, and stays so until it is dismissed: once it is in
# front (and the game has been activated by it), no other window of the game comes for a while.
has_windows() { [ -n "$(windows_of "$1")" ]; }
box_in_front() { [ "$(windows_of "$1")" = "$(xdotool getactivewindow)" ]; }
alone() { [ "$(windows_of "$1" | wc -l)" -eq 1 ] && hidden '^Score$'; }
# Either the box came to the front, or other windows came with it.
settled() { ! alone "$1" || box_in_front "$1"; }
box_alone() {
  until_true has_windows "$1" || fail "no message box appeared"
  until_true settled "$1" || fail "the box did not come to the front"
  stays_true 1 alone "$1" \
    || fail "other windows beside the box: $(for w in $(windows_of "$1"); do xdotool getwindowname "$w"; done)"
}

mkdir -p "$XDG_CONFIG_HOME/ZorvonPrefTiedosto"
"$zorvo" >"$work/unreadable.log" 2>&1 &
zorvo_pid=$!
box_alone "$zorvo_pid"
xdotool key Return
until_true visible '^Zorvo$' || fail "the dice window did not appear after the box"
until_true visible '^Score$' || fail "the score card did not appear after the box"
[ -d "$XDG_CONFIG_HOME/ZorvonPrefTiedosto.unreadable" ] || fail "the unreadable settings were not kept aside"
xdotool windowactivate "$(visible '^Zorvo$' | head -1)"
quit_with_ctrl_q "$zorvo_pid"

# A lock of a copy that is alive (its process runs) but answers no one.
sleep infinity &
holder=$!
lock="$XDG_CONFIG_HOME/ZorvonPrefTiedosto.lock"
printf '%s\nsleep\n%s\n' "$holder" "$(cat /proc/sys/kernel/hostname)" >"$lock"
touch -d '-1 minute' "$lock"
"$zorvo" >"$work/unanswered.log" 2>&1 &
zorvo_pid=$!
box_alone "$zorvo_pid"
xdotool key Return
until_true gone "$zorvo_pid" || fail "the copy did not end after the box"
wait "$zorvo_pid"
status=$?
[ "$status" -eq 1 ] || fail "the copy ended with status $status"
[ -e "$lock" ] || fail "the other copy's lock was taken away"
echo "1 passed, 0 failed"
