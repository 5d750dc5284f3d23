#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: the program starts with both
# windows, the score card follows the application's activation, and Ctrl+Q quits with status 0
# after writing the settings file. Then, with the game running again, a second start brings it
# to the front and ends without touching the settings; with the game stopped (SIGSTOP) a later
# start tells the player that it does not answer and ends with status 1, after OK or SIGTERM,
# again without touching the settings; and SIGTERM (what a logout or a shutdown sends) quits
# through the same road: status 0, settings written, lock released. A start that finds the lock
# of a copy on another machine ends like the one that got no answer. Last, on a full disk,
# SIGTERM shows that the settings could not be saved, and a second SIGTERM ends the game at
# once, the old file whole.
# Usage: desktop_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
. "$(dirname "$0")/desktop.sh"
active_is() { [ "$(xdotool getactivewindow)" = "$1" ]; }
# The visible windows of one process (a message box, once its other windows are gone).
windows_of() { search_windows --onlyvisible --pid "$1"; }
# A later start that cannot reach the running game shows its box; OK (or SIGTERM while the box
# is up) ends it with status 1, and the settings file stays as `$2` has it.
later_start_tells() {
  local road="$1" saved="$2" pid status
  "$zorvo" >"$work/later-$road.log" 2>&1 &
  pid=$!
  until_true windows_of "$pid" || fail "no box told that the game does not answer ($road)"
  if [ "$road" = term ]; then
    kill -TERM "$pid"
  else
    xdotool windowactivate "$(windows_of "$pid" | head -1)"
    until_true active_is "$(windows_of "$pid" | head -1)" || fail "the box did not come to the front"
    xdotool key Return
  fi
  ends_with_status "$pid" 1 "the later start ($road)"
  cmp -s "$settings" "$saved" || fail "the later start changed the settings file ($road)"
}
"$zorvo" >"$work/zorvo.log" 2>&1 &
zorvo_pid=$!
until_true visible '^Zorvo$' || fail "the dice window did not appear"
until_true visible '^Score$' || fail "the score card did not appear"
dice=$(visible '^Zorvo$' | head -1)

# Another program comes to the front: the score card goes; the dice window back: it returns.
another_program other 400x300+800+450
xdotool windowactivate "$program_window"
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
ends_with_status "$second_pid" 0 "the second copy"
until_true active_is "$dice" || fail "the running game did not come to the front"
until_true visible '^Score$' || fail "the score card did not come back with the running game"
cmp -s "$settings" "$work/saved" || fail "the second copy changed the settings file"
kill -0 "$zorvo_pid" 2>/dev/null || fail "the running game ended"

# The game hangs (stopped): the kernel still takes a later start's request, but no answer comes.
kill -STOP "$zorvo_pid"
later_start_tells ok "$work/saved"
later_start_tells term "$work/saved"
kill -CONT "$zorvo_pid"

# SIGTERM: the close handler writes the settings and the program ends with status 0.
rm "$settings"
kill -TERM "$zorvo_pid"
ends_with_status "$zorvo_pid" 0 "the game, after SIGTERM,"
head -1 "$settings" | grep -q '^Zorvo1.2pref' || fail "SIGTERM did not write the settings file"
[ ! -e "$settings.lock" ] || fail "the lock was left behind"

# The lock of a copy on another machine that shares the home folder, long since started.
cp "$settings" "$work/saved"
printf '4242\nzorvo\nanother-host.example\n' >"$settings.lock"
touch -d '1 minute ago' "$settings.lock"
later_start_tells term "$work/saved"
later_start_tells ok "$work/saved"
rm "$settings.lock"

# A full disk (no file may grow past 1 KiB, the settings need more): SIGTERM shows why they
# could not be saved, and a second SIGTERM, as a logout that will not wait sends, ends the game.
{
  head -5 "$settings"
  for n in $(seq 60); do printf '%d\tSomebody with a long name\t1.1.2026 12.00\n' "$n"; done
} >"$work/full"
cp "$work/full" "$settings"
(trap '' XFSZ; ulimit -f 1; exec "$zorvo") >"$work/full.log" 2>&1 &
zorvo_pid=$!
until_true visible '^Score$' || fail "the game did not start on a full disk"
kill -TERM "$zorvo_pid"
until_true hidden '^Score$' || fail "SIGTERM did not close the windows on a full disk"
until_true grep -q 'cannot save the settings' "$work/full.log" || fail "no failed save on a full disk"
until_true windows_of "$zorvo_pid" || fail "no box told that the settings could not be saved"
kill -0 "$zorvo_pid" 2>/dev/null || fail "the game ended before its box was answered"
kill -TERM "$zorvo_pid"
ends_with_status "$zorvo_pid" 0 "the game waiting on its box, after a second SIGTERM,"
cmp -s "$settings" "$work/full" || fail "the failed save changed the settings file"
[ ! -e "$settings.lock" ] || fail "the lock was left behind on a full disk"
echo "1 passed, 0 failed"
