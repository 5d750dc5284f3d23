#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: the program starts with both
# windows, the score card follows the application's activation, and Ctrl+Q quits with status 0
# after writing the settings file. Then, with the game running again, a second start brings it
# to the front and ends without touching the settings, and SIGTERM (what a logout or a shutdown
# sends) quits through the same road: status 0, settings written, lock released.
# Usage: desktop_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
. "$(dirname "$0")/desktop.sh"
active_is() { [ "$(xdotool getactivewindow)" = "$1" ]; }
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
quit_with_ctrl_q "$zorvo_pid"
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
