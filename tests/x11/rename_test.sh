#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: a click on a player button opens the
# rename dialog in place of the dice window, typing a name and Enter renames the player, and the
# name is in the settings file after Ctrl+Q.
# Usage: rename_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
. "$(dirname "$0")/desktop.sh"
export LANG=C.UTF-8
active_is() { [ "$(xdotool getwindowname "$(xdotool getactivewindow)")" = "$1" ]; }
"$zorvo" >"$work/zorvo.log" 2>&1 &
zorvo_pid=$!
until_true visible '^Zorvo$' || fail "the dice window did not appear"
until_true visible '^Score$' || fail "the score card did not appear"
card=$(visible '^Score$' | head -1)

# The second player button sits over the second player column, 27 px below the menu bar; the
# menu bar is whatever the window has above its 398 px of content.
height=$(xdotool getwindowgeometry --shell "$card" | sed -n 's/^HEIGHT=//p')
menu_bar=$((height - 398))
xdotool mousemove --window "$card" 218 $((menu_bar + 36)) click 1
until_true visible '^Muuta pelaajan nimi$' || fail "no rename dialog after a click on the player button"
until_true active_is 'Muuta pelaajan nimi' || fail "the rename dialog did not come to the front"
until_true hidden '^Zorvo$' || fail "the dice window stayed while the dialog is open"

xdotool type --delay 30 "Anna"
xdotool key Return
until_true hidden '^Muuta pelaajan nimi$' || fail "Enter did not close the dialog"
until_true visible '^Zorvo$' || fail "the dice window did not come back"

xdotool windowactivate "$(visible '^Zorvo$' | head -1)"
until_true active_is 'Zorvo' || fail "the dice window did not come to the front"
quit_with_ctrl_q "$zorvo_pid"
# The names line follows "pel": the second of four names is the new one.
grep -A1 '^pel$' "$XDG_CONFIG_HOME/ZorvonPrefTiedosto" | grep -qP '^\tAnna\t\t$' \
  || fail "the new name is not in the settings file: $(cat "$XDG_CONFIG_HOME/ZorvonPrefTiedosto")"
echo "1 passed, 0 failed"
