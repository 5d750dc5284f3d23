#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: the program starts with both
# windows, the score card follows the application's activation, and Ctrl+Q quits with status 0
# after writing the settings file. Then, with the game running again, a second start brings it
# to the front and ends without touching the settings, and SIGTERM (what a logout or a shutdown
# sends) quits through the same road: status 0, settings written, lock released.
# Usage: desktop_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  echo "windows:"; xdotool search --name "." getwindowname %@ 2>/dev/null | head -20
  cat "$work"/*.log 2>/dev/null
  exit 1
}
gone() { ! kill -0 "$1"; }
# Waits up to 10 s (in 0.1 s steps) for a command to succeed; the program runs asynchronously.
until_true() {
  for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
visible() { xdotool search --onlyvisible --name "$1"; }
hidden() { ! xdotool search --onlyvisible --name "$1"; }
active_is() { [ "$(xdotool getactivewindow)" = "$1" ]; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
until_true test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
until_true wm_ready || fail "openbox did not start"

export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
"$zorvo" >"$work/zorvo.log" 2>&1 &
zorvo_pid=$!
until_true visible '^Zorvo$' || fail "the dice window did not appear"
until_true visible '^Score$' || fail "the score card did not appear"
dice=$(visible '^Zorvo$' | head -1)

# Another program comes to the front: the score card goes; the dice window back: it returns.
xmessage -name other -title other "another program" 2>/dev/null &
until_true visible '^other$' || fail "the other window did not appear"
xdotool windowactivate "$(visible '^other$' | head -1)"
until_true hidden '^Score$' || fail "the score card stayed while the program was in the background"
xdotool windowactivate "$dice"
until_true visible '^Score$' || fail "the score card did not come back"

until_true active_is "$dice" || fail "the dice window did not come to the front"
xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$zorvo_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$zorvo_pid" 2>/dev/null && fail "Ctrl+Q did not quit"
wait "$zorvo_pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
settings="$XDG_CONFIG_HOME/ZorvonPrefTiedosto"
head -1 "$settings" | grep -q '^Zorvo1.2pref' || fail "no settings file written"

# The game again, in the background behind the other program.
cp "$settings" "$work/saved"
"$zorvo" >"$work/running.log" 2>&1 &
zorvo_pid=$!
until_true visible '^Zorvo$' || fail "the dice window did not appear the second time"
dice=$(visible '^Zorvo$' | head -1)
xdotool windowactivate "$(visible '^other$' | head -1)"
until_true hidden '^Score$' || fail "the score card stayed while the program was in the background"

# A second start on the same settings folder: the running game comes to the front, the second
# copy ends with status 0 and writes nothing.
"$zorvo" >"$work/second.log" 2>&1 &
second_pid=$!
until_true gone "$second_pid" || fail "the second copy did not end"
wait "$second_pid"
status=$?
[ "$status" -eq 0 ] || fail "the second copy ended with status $status"
until_true active_is "$dice" || fail "the running game did not come to the front"
until_true visible '^Score$' || fail "the score card did not come back with the running game"
cmp -s "$settings" "$work/saved" || fail "the second copy changed the settings file"
kill -0 "$zorvo_pid" 2>/dev/null || fail "the running game ended"

# SIGTERM: the close handler writes the settings and the program ends with status 0.
rm "$settings"
kill -TERM "$zorvo_pid"
until_true gone "$zorvo_pid" || fail "SIGTERM did not end the program"
wait "$zorvo_pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
head -1 "$settings" | grep -q '^Zorvo1.2pref' || fail "SIGTERM did not write the settings file"
[ ! -e "$settings.lock" ] || fail "the lock was left behind"
echo "1 passed, 0 failed"
