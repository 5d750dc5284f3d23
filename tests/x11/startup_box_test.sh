#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: a message box at start comes alone,
# with no other window of the game behind it. A settings file that cannot be read (here a
# folder): the game starts once the box is dismissed. A running copy that does not answer (here
# a lock held by another live process): this copy ends with status 1. A real copy stopped while
# in front, its dice window floating: the box of a later start comes above that window and stays
# there while it has the focus, but not over another program in front.
# Usage: startup_box_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
. "$(dirname "$0")/desktop.sh"
. "$(dirname "$0")/game_windows.sh"
export LANG=C.UTF-8

# The box is the game's one window on screen, and stays so until it is dismissed: once it is in
# front (and the game has been activated by it), no other window of the game comes for a while.
has_windows() { [ -n "$(windows_of "$1")" ]; }
only_window_in_front() { [ "$(windows_of "$1")" = "$(xdotool getactivewindow)" ]; }
alone() { [ "$(windows_of "$1" | wc -l)" -eq 1 ] && hidden '^Score$'; }
# Either the box came to the front, or other windows came with it.
settled() { ! alone "$1" || only_window_in_front "$1"; }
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
ends_with_status "$zorvo_pid" 1 "the copy, after its box,"
[ -e "$lock" ] || fail "the other copy's lock was taken away"
kill "$holder"
wait "$holder" 2>/dev/null

# A real copy stopped while in front: its dice window stays in the layer above normal windows,
# never to step back. The box of a later start comes above it, stays there while it has the
# focus, and steps back for another program that takes the front.
"$zorvo" >"$work/stopped.log" 2>&1 &
stopped_pid=$!
until_true dice_of "$stopped_pid" || fail "the dice window of the running copy did not appear"
stopped_dice=$(dice_of "$stopped_pid")
until_true floats_above "$stopped_dice" || fail "the dice window of the running copy does not float"
kill -STOP "$stopped_pid"
"$zorvo" >"$work/later.log" 2>&1 &
zorvo_pid=$!
until_true box_of "$zorvo_pid" || fail "no message box appeared"
box=$(box_of "$zorvo_pid")
until_true stacked_above "$box" "$stopped_dice" \
  || fail "the box is under the floating dice window of the stopped copy: $(stacking)"
until_true box_in_front "$zorvo_pid" || fail "the box did not come to the front"
another_program other 400x300+0+0
other=$program_window
until_true eval 'active_is "$other" || { xdotool windowactivate "$other"; active_is "$other"; }' \
  || fail "the other program did not come to the front"
until_true eval '! floats_above "$box" && stacked_above "$other" "$box"' \
  || fail "the box covers another program in front: $(xprop -id "$box" _NET_WM_STATE) $(stacking)"
xdotool windowactivate "$box"
until_true eval 'active_is "$box" && floats_above "$box" && stacked_above "$box" "$stopped_dice"' \
  || fail "the box back in front is not above the stopped copy's dice window: $(stacking)"
xdotool key Return
ends_with_status "$zorvo_pid" 1 "the copy, after its box,"
kill -CONT "$stopped_pid"
until_true eval 'active_is "$stopped_dice" || { xdotool windowactivate "$stopped_dice"; active_is "$stopped_dice"; }' \
  || fail "the running copy did not come to the front again"
quit_with_ctrl_q "$stopped_pid"
echo "1 passed, 0 failed"
