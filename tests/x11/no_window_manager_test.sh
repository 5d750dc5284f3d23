#!/usr/bin/env bash
# End-to-end test on a real X server without a window manager. There X gives the focus to the
# root window when the window that had it goes away, and that is no other program taking the
# front: the score card stays on screen after a start-up box is answered, after a box is
# answered, after the high-score window and the About window close with Ctrl+W, and after the
# rename dialog closes with Escape.
# Usage: no_window_manager_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
window_manager=none
. "$(dirname "$0")/desktop.sh"
export LANG=C.UTF-8

# The mapped windows of the game; an open menu is one that passes by a window manager.
game_windows() {
  local w
  for w in $(search_windows --onlyvisible --classname '^zorvo$'); do
    xwininfo -id "$w" -all 2>/dev/null | grep -q "Override Redirect State: $1" && echo "$w"
  done
}
windows_are() { [ "$(game_windows no | wc -l)" -eq "$1" ]; }
menu_open() { [ -n "$(game_windows yes)" ]; }
card_shown() { visible '^Score$'; }
# The program would send itself to the background half a second after a window went away.
card_stays() {
  until_true card_shown || fail "the score card is not on screen $1"
  stays_true 2 card_shown || fail "the score card went away $1"
}
focus_is() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Without a window manager a window takes the focus when it is clicked (the program asks for it).
click_dice_window() {
  xdotool mousemove --window "$dice" 130 300 click 1
  until_true focus_is "$dice" || fail "a click did not give the dice window the focus"
}

# A start-up box: the settings file cannot be read (a folder in its place).
mkdir -p "$XDG_CONFIG_HOME/ZorvonPrefTiedosto"
"$zorvo" >"$work/zorvo.log" 2>&1 &
zorvo_pid=$!
until_true visible '^Zorvo$' || fail "the start-up box did not come"
box=$(visible '^Zorvo$' | head -1)
until_true focus_is "$box" || fail "the start-up box did not take the focus"
xdotool key Return
until_true eval 'visible "^Score\$"' || fail "the score card did not come after the start-up box"
card_stays "after the start-up box was answered"
dice=$(visible '^Zorvo$' | head -1)
windows_are 2 || fail "the dice window and the card are not the game's only windows"

# A box answered: Place Where Hinted before a roll.
click_dice_window
xdotool key ctrl+shift+y
until_true windows_are 3 || fail "Place Where Hinted before a roll showed no box"
xdotool key Return
until_true windows_are 2 || fail "Return did not answer the box"
card_stays "after a box was answered"

# The high-score window closed with Ctrl+W.
click_dice_window
xdotool key ctrl+l
until_true windows_are 3 || fail "Show High Scores opened no window"
until_true eval '! focus_is "$dice"' || fail "the high-score window did not take the focus"
xdotool key ctrl+w
until_true windows_are 2 || fail "Ctrl+W did not close the high-score window"
card_stays "after the high-score window closed"

# The About window, from the last menu (Help), closed with Ctrl+W.
click_dice_window
xdotool mousemove --window "$dice" 15 10 click 1
until_true menu_open || fail "a click on the first menu title opened no menu"
xdotool key Left Up Return
until_true windows_are 3 || fail "About did not open"
menu_open && fail "the menu stayed open"
until_true eval '! focus_is "$dice"' || fail "the About window did not take the focus"
xdotool key ctrl+w
until_true windows_are 2 || fail "Ctrl+W did not close the About window"
card_stays "after the About window closed"

# The rename dialog, from the second player button, closed with Escape.
card=$(visible '^Score$' | head -1)
height=$(xdotool getwindowgeometry --shell "$card" | sed -n 's/^HEIGHT=//p')
xdotool mousemove --window "$card" 218 $((height - 398 + 36)) click 1
until_true visible '^Muuta pelaajan nimi$' || fail "no rename dialog after a click on the player button"
dialog=$(visible '^Muuta pelaajan nimi$' | head -1)
until_true focus_is "$dialog" || fail "the rename dialog did not take the focus"
xdotool key Escape
until_true hidden '^Muuta pelaajan nimi$' || fail "Escape did not close the dialog"
until_true visible '^Zorvo$' || fail "the dice window did not come back"
card_stays "after the rename dialog closed"

dice=$(visible '^Zorvo$' | head -1)
click_dice_window
quit_with_ctrl_q "$zorvo_pid"
echo "1 passed, 0 failed"
