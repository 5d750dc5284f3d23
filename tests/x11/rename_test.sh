#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: a click on a player button opens the
# rename dialog in place of the dice window, typing a name and Enter renames the player, and the
# name is in the settings file after Ctrl+Q.
# Usage: rename_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  echo "windows:"; xdotool search --onlyvisible --name "." getwindowname %@ 2>/dev/null | head -20
  cat "$work/zorvo.log" 2>/dev/null
  exit 1
}
# Waits up to 10 s (in 0.1 s steps) for a command to succeed; the program runs asynchronously.
until_true() {
  for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
visible() { xdotool search --onlyvisible --name "$1"; }
hidden() { ! xdotool search --onlyvisible --name "$1"; }
active_is() { [ "$(xdotool getwindowname "$(xdotool getactivewindow)")" = "$1" ]; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
until_true test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
until_true wm_ready || fail "openbox did not start"

export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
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
xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$zorvo_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$zorvo_pid" 2>/dev/null && fail "Ctrl+Q did not quit"
wait "$zorvo_pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
# The names line follows "pel": the second of four names is the new one.
grep -A1 '^pel$' "$XDG_CONFIG_HOME/ZorvonPrefTiedosto" | grep -qP '^\tAnna\t\t$' \
  || fail "the new name is not in the settings file: $(cat "$XDG_CONFIG_HOME/ZorvonPrefTiedosto")"
echo "1 passed, 0 failed"
