#!/usr/bin/env bash
# End-to-end test on a real X server with a window manager: a box that comes while another
# program is in front. Help > Zorvo Help with a launcher that fails a moment later.
# - While the game is in front, the box that tells of the failure comes in front with the focus.
# - While another program is in front, that program keeps the focus: a key typed there reaches
#   it and does not answer the box. The box waits minimised with the urgency hint; a click on a
#   window of the game brings it up with the focus, and answering it lets the game go on.
# Usage: background_box_test.sh PATH_TO_ZORVO
set -u
zorvo="$1"
. "$(dirname "$0")/desktop.sh"
export LANG=C.UTF-8

# The desktop's launcher: it notes that it runs, waits until the test lets it go on, and fails.
mkdir -p "$work/bin"
mkfifo "$work/launcher-gate"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
echo "\$1" >>"$work/launched"
read -r line <"$work/launcher-gate"
exit 3
EOF
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

. "$(dirname "$0")/game_windows.sh"
no_box() { ! box_window; }
urgent() { xprop -id "$1" WM_HINTS | grep -qi urgency; }
not_urgent() { ! urgent "$1"; }
launches() { [ -f "$work/launched" ] && [ "$(wc -l <"$work/launched")" -ge "$1" ]; }
# Asked again on every poll: a window that has only just appeared may not be managed yet, and
# the window manager drops a request for it.
activated() { active_is "$1" || { xdotool windowactivate "$1"; active_is "$1"; }; }
activate() {
  until_true activated "$1" || fail "$2 did not come to the front"
}
# Help > Zorvo Help: the first menu's title clicked, Left to the last menu (Help), its first item.
menu_open() {
  local w
  for w in $(search_windows --onlyvisible --classname '^zorvo$'); do
    xwininfo -id "$w" -all | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
help_from_the_menu() {
  xdotool mousemove --window "$dice" 15 10 click 1
  until_true menu_open || fail "a click on the first menu title opened no menu"
  xdotool key Left Return
  until_true launches "$1" || fail "Help did not start the launcher"
}
# An X client that keeps running, named $1, at x = $2, with its default button ending it on Return.
program_at() { another_program "$1" "300x200+$2+450" -buttons okay:0 -default okay; }

"$zorvo" >"$work/zorvo.log" 2>&1 &
zorvo_pid=$!
until_true dice_window || fail "the dice window did not appear"
dice=$(dice_window)
activate "$dice" "the dice window"

# The game in front: the box comes in front with the focus, as every box does.
help_from_the_menu 1
echo >"$work/launcher-gate"
until_true box_in_front || fail "the box did not come in front while the game was in front"
box=$(box_window)
not_urgent "$box" || fail "the box in front asked for attention"
xdotool key Return
until_true no_box || fail "Return did not answer the box"
activate "$dice" "the dice window"

# Another program in front when the box comes: two of them, so that the focus has somewhere to go
# when the front one ends.
help_from_the_menu 2
program_at behind 100
behind=$program_window
activate "$behind" "the program behind"
program_at other 800
other=$program_window
other_pid=$program_pid
activate "$other" "the other program"
until_true hidden '^Score$' || fail "the score card stayed while another program was in front"

echo >"$work/launcher-gate"
until_true box_window || fail "no box told that Help could not open"
box=$(box_window)
stays_true 1 active_is "$other" || fail "the box took the focus from the other program"
until_true urgent "$box" || fail "the box came without the urgency hint: $(xprop -id "$box" WM_HINTS)"
minimised "$box" || fail "the box came up in front of the other program: $(wm_state "$box")"
xdotool key Return
until_true gone "$other_pid" || fail "a key typed in the other program did not reach it"
box_window >/dev/null || fail "a key typed in the other program answered the box"
stays_true 1 minimised "$box" || fail "the box came up with no window of the game clicked"

# Back to the game: a click on the dice window brings the box up with the focus.
xdotool mousemove --window "$dice" 130 300 click 1
until_true box_in_front || fail "a click on the dice window did not bring the box up with the focus"
until_true not_urgent "$box" || fail "the box kept the urgency hint once it had the focus"
xdotool key Return
until_true no_box || fail "Return did not answer the box"
activate "$dice" "the dice window"
quit_with_ctrl_q "$zorvo_pid"
echo "1 passed, 0 failed"
