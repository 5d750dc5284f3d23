#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: message boxes and minimised windows.
# - A start-up box (the settings file cannot be read) minimised while another program has the
#   front stays minimised; a later start brings it back in front, also from behind another
#   program. Once it is answered, the dice window floats, and the score card shows, exactly while
#   the game has the front.
# - A box over the dice window (Place Where Hinted before a roll), minimised while another program
#   has the front, comes back when the dice window is clicked, and with a later start.
# - The box of Place Where Hinted over the high-score window outlives that window, also when the
#   command comes from that window's own menu, chosen with the mouse.
# - A window the person minimised stays minimised, and nothing of the game comes up in front of
#   another program meanwhile: the dice window, the score card while the game is in the
#   background, the rename dialog. A later start brings each back.
# Usage: boxes_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
. "$(dirname "$0")/desktop.sh"
export LANG=C.UTF-8

. "$(dirname "$0")/game_windows.sh"
card_window() { game_windows '^Score$' | head -1; }
dialog_window() { game_windows '^Muuta pelaajan nimi$' | head -1; }
game_in_front() { [ "$(xdotool getwindowpid "$(xdotool getactivewindow 2>/dev/null)" 2>/dev/null)" = "$zorvo_pid" ]; }
floats() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
# Nothing of the game is mapped: what the person minimised waits on the task bar.
nothing_shown() { [ -z "$(windows_of "$zorvo_pid")" ]; }
# The dice window floats, and the card is on screen, exactly while the game has the front.
follows_the_front() {
  local dice card
  dice=$(dice_window) || return 1
  card=$(card_window)
  if game_in_front; then
    floats "$dice" && [ -n "$card" ] && shown "$card"
  else
    ! floats "$dice" && { [ -z "$card" ] || ! shown "$card"; }
  fi
}
other_in_front() {
  xdotool windowactivate "$other"
  until_true active_is "$other" || fail "the other program did not come to the front"
}
later_start() {
  "$zorvo" >"$work/later.log" 2>&1 &
  local pid=$!
  until_true gone "$pid" || fail "the later start did not end"
  wait "$pid" || fail "the later start ended with status $?"
}

another_program other 400x300+800+450
other=$program_window
other_in_front

# A settings file that cannot be read: a folder in its place.
mkdir -p "$XDG_CONFIG_HOME/ZorvonPrefTiedosto"
"$zorvo" >"$work/zorvo.log" 2>&1 &
zorvo_pid=$!
until_true box_in_front || fail "the start-up box did not come"
box=$(box_window)
xdotool windowminimize "$box"
until_true minimised "$box" || fail "the start-up box did not minimise"
other_in_front
stays_true 1 minimised "$box" || fail "the minimised box came back by itself"
later_start
until_true box_in_front || fail "a later start did not bring back the minimised start-up box"
other_in_front
later_start
until_true box_in_front || fail "a later start did not bring the start-up box in front of another program"
xdotool key Return
until_true dice_window || fail "the dice window did not come after the box"
until_true follows_the_front || fail "after the box the game does not follow the front: $(xprop -id "$(dice_window)" _NET_WM_STATE)"
stays_true 2 follows_the_front || fail "after the box the game stopped following the front"

# A box over the dice window, minimised while another program has the front: a click on the dice
# window brings it back, and so does a later start.
dice=$(dice_window)
xdotool windowactivate "$dice"
until_true active_is "$dice" || fail "the dice window did not come to the front"
xdotool key ctrl+shift+y
until_true box_in_front || fail "Place Where Hinted before a roll showed no box"
box=$(box_window)
other_in_front
xdotool windowminimize "$box"
until_true minimised "$box" || fail "the box did not minimise"
xdotool mousemove --window "$dice" 130 300 click 1
until_true box_in_front || fail "a click on the dice window did not bring back the minimised box"
other_in_front
xdotool windowminimize "$box"
until_true minimised "$box" || fail "the box did not minimise again"
later_start
until_true box_in_front || fail "a later start did not bring back the minimised box"
xdotool key Return
until_true eval '! box_window' || fail "Return did not answer the box"

# Place Where Hinted over the high-score window: the window closes, the box stays until answered.
xdotool windowactivate "$dice"
until_true active_is "$dice" || fail "the dice window did not come to the front"
xdotool key ctrl+l
until_true eval '[ "$(game_windows "^Score$" | wc -l)" -ge 2 ]' || fail "Show High Scores opened no window"
xdotool key ctrl+shift+y
until_true box_in_front || fail "Place Where Hinted over the high scores showed no box"
stays_true 1 kill -0 "$zorvo_pid" || fail "the game ended while the box was shown"
xdotool key Return
until_true eval '! box_window' || fail "Return did not answer the box"
kill -0 "$zorvo_pid" || fail "the game ended after the box"

# The same command from the high-score window's own menu, with the mouse: the window closes while
# the box waits, and its menu, still running the command, must outlive the box. Twice, and the
# command still works afterwards.
card=$(card_window)
scores_in_front() {
  local a
  a=$(xdotool getactivewindow) && [ "$a" != "$card" ] && [ "$(xdotool getwindowname "$a")" = Score ]
}
for pass in 1 2; do
  xdotool key ctrl+l
  until_true scores_in_front || fail "Show High Scores opened no window in front (pass $pass)"
  scores=$(xdotool getactivewindow)
  # The menu bar's first title opens its menu; Right twice reaches Extra, whose first entry is
  # highlighted; the second one, Place Where Hinted, lies below it.
  xdotool mousemove --window "$scores" 15 10 click 1
  xdotool key Right Right Down
  xdotool mousemove --window "$scores" 165 51 click 1
  until_true box_in_front || fail "Place Where Hinted from the high-score window's menu showed no box (pass $pass)"
  xdotool key Return
  until_true eval '! box_window' || fail "Return did not answer the box (pass $pass)"
  stays_true 1 kill -0 "$zorvo_pid" || fail "the game ended after the box of the high-score window's menu (pass $pass)"
done
dice=$(dice_window)
xdotool windowactivate "$dice"
until_true active_is "$dice" || fail "the dice window did not come to the front"
xdotool key ctrl+shift+y
until_true box_in_front || fail "Place Where Hinted no longer works"
xdotool key Return
until_true eval '! box_window' || fail "Return did not answer the box"
stays_true 1 kill -0 "$zorvo_pid" || fail "the game ended after Place Where Hinted"

# The dice window minimised: the game goes to the background and leaves it minimised.
dice=$(dice_window)
xdotool windowactivate "$dice"
until_true active_is "$dice" || fail "the dice window did not come to the front"
xdotool windowminimize "$dice"
until_true minimised "$dice" || fail "the dice window did not minimise"
other_in_front
until_true nothing_shown || fail "the score card stayed while another program was in front"
stays_true 2 nothing_shown || fail "a window of the game came up after the dice window was minimised: $(windows_of "$zorvo_pid")"
later_start
until_true eval 'shown "$(dice_window)"' || fail "a later start did not bring back the minimised dice window"
until_true game_in_front || fail "a later start did not bring the game to the front"

# The card minimised, then another program: a later start brings it back restored.
card=$(card_window)
until_true shown "$card" || fail "the score card is not on screen"
xdotool windowminimize "$card"
until_true minimised "$card" || fail "the score card did not minimise"
other_in_front
later_start
until_true shown "$card" || fail "a later start did not bring back the minimised score card"
# The click below goes to the card once the game has the front, as the later start leaves it.
until_true game_in_front || fail "a later start did not bring the game to the front"

# The rename dialog minimised while the game is in the background: it stays so, and nothing of
# the game comes up in its place; a later start brings it back.
eval "$(xdotool getwindowgeometry --shell "$card" | grep -E '^HEIGHT=')"
xdotool mousemove --window "$card" 218 $((HEIGHT - 398 + 36)) click 1
until_true eval 'active_is "$(dialog_window)"' || fail "the rename dialog did not open"
dialog=$(dialog_window)
other_in_front
xdotool windowminimize "$dialog"
until_true minimised "$dialog" || fail "the rename dialog did not minimise"
until_true nothing_shown || fail "the score card stayed while another program was in front"
stays_true 2 nothing_shown || fail "a window of the game came up after the dialog was minimised: $(windows_of "$zorvo_pid")"
later_start
until_true eval 'shown "$(dialog_window)" && active_is "$(dialog_window)"' || fail "a later start did not bring back the minimised dialog"
xdotool key Escape
until_true eval 'shown "$(dice_window)"' || fail "the dice window did not come back after Cancel"
xdotool windowactivate "$(dice_window)"
until_true game_in_front || fail "the dice window did not come to the front"
quit_with_ctrl_q "$zorvo_pid"
echo "1 passed, 0 failed"
