# Shared by the X11 tests: sourced after `zorvo` is set. Starts a private Xvfb with openbox (with
# no window manager at all when `window_manager=none` is set before) and gives the helpers the
# tests use. Everything started here ends with the test, after the test's own `on_exit`, when it
# has one.
work=$(mktemp -d)
trap 'declare -F on_exit >/dev/null && on_exit; kill $(jobs -p) 2>/dev/null; kill -CONT $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# What fail prints goes to the test's own output, even from a trap that runs while a check's
# output is sent to /dev/null.
exec {test_output}>&1
fail() {
  {
    echo "FAIL: $*"
    echo "windows:"; xdotool search --onlyvisible --name "." getwindowname %@ 2>/dev/null | head -20
    echo "top-level windows, mapped or not:"; xwininfo -root -children 2>&1 | grep -v '^ *$' | head -30
    echo "processes:"; jobs -l
    local log
    for log in "$work"/*.log; do
      [ -s "$log" ] && { echo "${log##*/}:"; cat "$log"; }
    done
  } >&"$test_output" 2>&1
  exit 1
}
# ctest ends a test that outlives its time limit and keeps nothing the test prints after that: a
# test ends itself a little earlier (X11_TEST_SECONDS, from the test's properties), and when
# something else ends it, it says what `fail` says too.
trap 'fail "the test ran out of its time ($X11_TEST_SECONDS s)"' USR1
trap 'fail "the test was ended from outside"' TERM INT HUP
# The timer holds no output of the test's open (CTest waits for all of it to close), and its
# sleep ends with it.
if [ -n "${X11_TEST_SECONDS:-}" ]; then
  (
    trap - USR1 INT HUP
    trap 'kill "$timer"; exit' TERM
    sleep "$X11_TEST_SECONDS" &
    timer=$!
    wait "$timer" && kill -USR1 $$
  ) >/dev/null 2>&1 &
fi
# Each start's log tells which box it showed.
export QT_LOGGING_RULES="zorvo.boxes.debug=true"
gone() { ! kill -0 "$1" 2>/dev/null; }
# Microseconds since the epoch into $now, from the shell's own clock (no process to start).
clock() { now=${EPOCHREALTIME//[!0-9]/}; }
# Waits for a command to succeed, since the program (and the window manager) answer
# asynchronously. It polls, so a test goes on as soon as the state is there; it gives up after
# WAIT seconds (60 unless set), for on a machine busy with a parallel run a step that takes a
# moment alone can take many seconds.
until_true() {
  local now deadline
  clock
  deadline=$((now + ${WAIT:-60} * 1000000))
  until "$@" >/dev/null 2>&1; do
    clock
    [ "$now" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
# Whether a command keeps succeeding for $1 seconds: for a check that something does not happen,
# made once the state that would set it off is there. It fails as soon as the command does.
stays_true() {
  local now end
  clock
  end=$((now + $1 * 1000000))
  shift
  while "$@" >/dev/null 2>&1; do
    clock
    [ "$now" -lt "$end" ] || return 0
    sleep 0.05
  done
  return 1
}
# xdotool search, tried again when a window went while it ran: X's error ends xdotool then,
# with a part of the list or none. The windows' ids, one a line; fails when there are none.
search_windows() {
  local out try
  for try in 1 2 3 4 5; do
    out=$(xdotool search "$@" 2>&1)
    case "$out" in *"X Error"*) continue ;; esac
    out=$(printf '%s\n' "$out" | grep -E '^[0-9]+$') || return 1
    printf '%s\n' "$out"
    return 0
  done
  return 1
}
visible() { search_windows --onlyvisible --name "$1"; }
# Waits for process $1 to end, which it must with status $2; $3 names it in a failure.
ends_with_status() {
  until_true gone "$1" || fail "$3 did not end"
  wait "$1"
  local status=$?
  [ "$status" -eq "$2" ] || fail "$3 ended with status $status"
}
# Ctrl+Q in the window in front; the game must end with status 0.
quit_with_ctrl_q() {
  xdotool key ctrl+q
  ends_with_status "$1" 0 "the game, after Ctrl+Q,"
}
hidden() { ! visible "$1"; }
# The mapped windows of process $1, by the process id the window carries (xdotool's own search by
# process also lists windows that carry none).
windows_of() {
  local w
  for w in $(visible '.'); do
    [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$1" ] && echo "$w"
  done
}
# Whether window $1 is stacked above window $2 (the window manager's list runs bottom to top).
stacked_above() {
  local i=0 upper=-1 lower=-1 w
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
    [ $((w)) -eq $(($1)) ] && upper=$i
    [ $((w)) -eq $(($2)) ] && lower=$i
    i=$((i + 1))
  done
  [ "$upper" -ge 0 ] && [ "$lower" -ge 0 ] && [ "$upper" -gt "$lower" ]
}
stacking() { xprop -root _NET_CLIENT_LIST_STACKING; }
# Starts "$@" in the background, its process id into `started`, and waits until the check $1
# (evaluated) holds. Should the process end first, or the check not hold in 20 s, it is started
# anew, up to three times in all; what it printed, and each try that failed, go to the log $2.
start_until() {
  local ready=$1 log=$2 try
  shift 2
  for try in 1 2 3; do
    "$@" >>"$log" 2>&1 &
    started=$!
    WAIT=20 until_true eval "$ready"' || gone "$started"'
    eval "$ready" >/dev/null 2>&1 && return 0
    if gone "$started"; then
      echo "(try $try: it ended before it was ready)" >>"$log"
    else
      echo "(try $try: not ready in 20 s)" >>"$log"
      kill "$started"
    fi
  done
  return 1
}
# Another program's window (xmessage) named $1, at X geometry $2; further arguments go to
# xmessage. Its process id into `program_pid`, its window into `program_window`.
another_program() {
  local name=$1 geometry=$2
  shift 2
  start_until 'program_window=$(visible "^$name\$" | head -1) && [ -n "$program_window" ]' "$work/$name.log" \
    xmessage -name "$name" -title "$name" -geometry "$geometry" "$@" "$name" \
    || fail "the window $name did not appear"
  program_pid=$started
}
# The copies' sockets in a runtime folder of the test's own, which only its user can reach.
own_runtime_folder() {
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}
# At least $1 later starts have asked the running game (in the runtime folder of
# `own_runtime_folder`): beside the game's listening socket, its queue holds each later start's
# probe of the name and its request. The kernel takes both even while the game takes no
# connections (stopped, or still starting), and each shows with the socket's path.
asked_by() { [ "$(grep -c " $XDG_RUNTIME_DIR/zorvo-" /proc/net/unix)" -ge $((1 + 2 * $1)) ]; }
# Whether window $1 is in the window manager's layer above normal windows.
floats_above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

# The server picks a free display and writes its number. A server that resets when its last
# client goes drops a connection being made at that moment: openbox's, say, while a check of ours
# ends. -noreset keeps it as it is. The tests go on once it answers.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
until_true test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
until_true xprop -root _XKB_RULES_NAMES || fail "Xvfb does not answer on $DISPLAY"
# openbox is ready once it names itself on the root window; started anew should it end before
# that (it could not open the display, say).
if [ "${window_manager:-openbox}" = openbox ]; then
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
  start_until wm_ready "$work/openbox.log" openbox || fail "openbox did not start"
fi
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
