# Shared by the X11 tests: sourced after `zorvo` is set. Starts a private Xvfb with openbox and
# gives the helpers the tests use. Everything started here ends with the test.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; kill -CONT $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  echo "windows:"; xdotool search --onlyvisible --name "." getwindowname %@ 2>/dev/null | head -20
  cat "$work"/*.log 2>/dev/null
  exit 1
}
gone() { ! kill -0 "$1"; }
# Waits up to 10 s (in 0.1 s steps; TRIES=n for another count) for a command to succeed; the
# program runs asynchronously.
until_true() {
  for _ in $(seq "${TRIES:-100}"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
visible() { xdotool search --onlyvisible --name "$1"; }
# Ctrl+Q in the window in front; the game must end within 10 s with status 0.
quit_with_ctrl_q() {
  xdotool key ctrl+q
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && fail "Ctrl+Q did not quit"
  wait "$1"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"
}
hidden() { ! xdotool search --onlyvisible --name "$1"; }
# The mapped windows of process $1, by the process id the window carries (xdotool's own search by
# process also lists windows that carry none).
windows_of() {
  local w
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$1" ] && echo "$w"
  done
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
# The X server and the window manager may start slowly on a machine busy with a parallel test run.
TRIES=300 until_true test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
TRIES=300 until_true wm_ready || fail "openbox did not start"
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
