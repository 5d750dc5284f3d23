#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: how the game's windows stack and
# that no road leaves the game without a window on screen.
# - The dice window floats: the score card moved over it and clicked stays behind it, while
#   another program's window in front is not covered; the dice window stays in the task list.
# - The rename dialog stays in front of the score card when the card is clicked, and stays on
#   screen when another program comes to the front afterwards; a second start then brings the
#   game to the front with the dialog.
# - The high-score window opened from the dialog and closed again, or the dialog or the card
#   minimised, and then another program in front: a window of the game is still on screen, or
#   minimised where the person put it (on the task bar), and nothing comes up in its place.
# Usage: windows_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
. "$(dirname "$0")/desktop.sh"
export LANG=C.UTF-8

active_name() { xdotool getwindowname "$(xdotool getactivewindow)"; }
active_is() { [ "$(active_name)" = "$1" ]; }
own_windows() { windows_of "$zorvo_pid"; }
# Whether a window of the game floats in front of others, as its windows do only while the game
# is in front.
floats() {
  local w
  for w in $(own_windows); do xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && return 0; done
  return 1
}
minimised() { xprop -id "$1" WM_STATE | grep -q Iconic; }
# The game's minimised windows: on the task bar, where the person finds them.
minimised_windows() {
  local w
  for w in $(search_windows --name '.'); do
    [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$zorvo_pid" ] && minimised "$w" && echo "$w"
  done
}
# The game has seen that another program is in front (none of its windows floats any more), and a
# window of it is on screen or minimised; a window left alone comes back a moment after the
# others went.
in_background_on_screen() { ! floats && [ -n "$(own_windows)$(minimised_windows)" ]; }
still_on_screen() { until_true in_background_on_screen; }
dice_window() { visible '^Zorvo$' | head -1; }
# The score card and the high-score window share their title.
score_windows() { [ "$(visible '^Score$' | wc -l)" -eq "$1" ]; }
dialog_window() { visible '^Muuta pelaajan nimi$' | head -1; }
other_in_front() {
  xdotool windowactivate "$other"
  until_true active_is other || fail "the other program did not come to the front"
  until_true hidden '^Score$' || fail "the score card stayed while another program was in front"
}

"$zorvo" >"$work/zorvo.log" 2>&1 &
zorvo_pid=$!
until_true visible '^Zorvo$' || fail "the dice window did not appear"
until_true visible '^Score$' || fail "the score card did not appear"
card=$(visible '^Score$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$card" | grep -E '^(WIDTH|HEIGHT)=')"
menu_bar=$((HEIGHT - 398))
# The card's own backdrop in its bottom right corner (the card is as wide as its players' columns
# need): a click there only brings the card forward.
click_card() { xdotool mousemove --window "$card" $((WIDTH - 6)) $((menu_bar + 390)) click 1; }

# The dice window is a normal window of the task list, not a utility window left out of it.
dice=$(dice_window)
xprop -id "$dice" _NET_WM_WINDOW_TYPE | grep -q '_NET_WM_WINDOW_TYPE_NORMAL' \
  || fail "the dice window is not a normal window: $(xprop -id "$dice" _NET_WM_WINDOW_TYPE)"
xprop -id "$dice" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the dice window is left out of the task list"

# The card moved over the dice window and clicked: the dice window stays in front of it.
xdotool windowmove "$card" 30 60
click_card
until_true active_is Score || fail "the score card did not come to the front"
until_true eval 'stacked_above "$(dice_window)" "$card"' || fail "the score card covers the dice window: $(stacking)"
xdotool windowmove "$card" 290 50

# Another program in front is not covered by the dice window.
another_program other 500x500+0+0
other=$program_window
other_in_front
until_true eval 'stacked_above "$other" "$(dice_window)"' || fail "the dice window covers another program: $(stacking)"
xdotool windowactivate "$(dice_window)"
until_true visible '^Score$' || fail "the score card did not come back"

# The rename dialog in place of the dice window, then a click on the card: the dialog stays in
# front of it; then another program: the dialog is still on screen.
xdotool mousemove --window "$card" 218 $((menu_bar + 36)) click 1
until_true active_is 'Muuta pelaajan nimi' || fail "the rename dialog did not come to the front"
until_true hidden '^Zorvo$' || fail "the dice window stayed while the dialog is open"
dialog=$(dialog_window)
xdotool windowmove "$dialog" 800 100
click_card
until_true active_is Score || fail "a click on the card did not bring it forward"
visible '^Muuta pelaajan nimi$' >/dev/null || fail "the dialog went when the card was clicked"
until_true eval 'stacked_above "$(dialog_window)" "$card"' || fail "the card covers the rename dialog: $(stacking)"
other_in_front
still_on_screen || fail "the game was left with no window on screen (dialog, card, another program)"

# A second start brings the game to the front with the dialog, not the dice window.
"$zorvo" >"$work/second.log" 2>&1 &
second_pid=$!
until_true gone "$second_pid" || fail "the second copy did not end"
wait "$second_pid" || fail "the second copy ended with status $?"
until_true active_is 'Muuta pelaajan nimi' || fail "the second start did not bring the dialog to the front"
until_true visible '^Score$' || fail "the score card did not come back with the game"
hidden '^Zorvo$' || fail "the dice window came back while the dialog is open"

# The high-score window from the dialog's menu bar, closed again, then another program.
xdotool key ctrl+l
until_true score_windows 2 || fail "Show High Scores did not open its window"
until_true active_is Score || fail "the high-score window did not come to the front"
xdotool key ctrl+w
until_true score_windows 1 || fail "Close Window did not close the high-score window"
other_in_front
still_on_screen || fail "the game was left with no window on screen (high scores from the dialog)"

# The dialog minimised (its frame offers no box for it, but window managers have other ways),
# then another program.
xdotool windowactivate "$(dialog_window)"
until_true active_is 'Muuta pelaajan nimi' || fail "the dialog did not come to the front"
dialog=$(dialog_window)
xdotool windowminimize "$dialog"
until_true minimised "$dialog" || fail "the dialog was not minimised"
other_in_front
still_on_screen || fail "the game was left with no window on screen (dialog minimised)"
stays_true 1 minimised "$dialog" || fail "the minimised dialog came back by itself"

# The card minimised while the dialog is open, then another program.
xdotool windowactivate "$dialog"
until_true active_is 'Muuta pelaajan nimi' || fail "the dialog did not come back from the task bar"
until_true visible '^Score$' || fail "the score card did not come back"
xdotool windowminimize "$card"
until_true minimised "$card" || fail "the score card was not minimised"
other_in_front
still_on_screen || fail "the game was left with no window on screen (card minimised)"

# Escape cancels the dialog and the dice window comes back; Ctrl+Q quits.
"$zorvo" >"$work/third.log" 2>&1 &
until_true active_is 'Muuta pelaajan nimi' || fail "the third start did not bring the dialog to the front"
xdotool key Escape
until_true visible '^Zorvo$' || fail "the dice window did not come back after Cancel"
xdotool windowactivate "$(dice_window)"
until_true active_is Zorvo || fail "the dice window did not come to the front"
quit_with_ctrl_q "$zorvo_pid"
echo "1 passed, 0 failed"
