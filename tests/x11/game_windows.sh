# Shared by the X11 tests that follow the game's windows through their states: sourced after
# desktop.sh, once `zorvo_pid` names the running game.

# The game's windows named $1 in any state, by the process id they carry.
game_windows() {
  local w
  for w in $(search_windows --name "$1"); do
    [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$zorvo_pid" ] && echo "$w"
  done
}
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | grep -o 'Normal\|Iconic' | head -1; }
minimised() { [ "$(wm_state "$1")" = Iconic ]; }
shown() { [ "$(wm_state "$1")" = Normal ] && xwininfo -id "$1" | grep -q IsViewable; }
is_box() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL; }
# The box and the dice window share their title; the box is modal.
box_window() {
  local w
  for w in $(game_windows '^Zorvo$'); do is_box "$w" && [ -n "$(wm_state "$w")" ] && { echo "$w"; return 0; }; done
  return 1
}
dice_window() {
  local w
  for w in $(game_windows '^Zorvo$'); do ! is_box "$w" && [ -n "$(wm_state "$w")" ] && { echo "$w"; return 0; }; done
  return 1
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
box_in_front() { local b; b=$(box_window) && shown "$b" && active_is "$b"; }
# The dice window, or the box, of process $1 (another copy than `zorvo_pid`, say).
dice_of() { local zorvo_pid=$1; dice_window; }
box_of() { local zorvo_pid=$1; box_window; }
