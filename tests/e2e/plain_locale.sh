# In a locale without UTF-8 the table lines are drawn with the terminal's
# line-drawing set (tmux shows such cells as the set's letters, between the
# shift-out and shift-in of its own entry) and the plus-minus sign with it.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
  "cd '$E2E_DIR' && LANG=C LC_ALL=C TERM=tmux-256color $TARVIK demo; echo EXIT=\$?; sleep 600"
wait_for_menu
coloured_line() { tmux -L "$E2E_SOCKET" capture-pane -e -p -t e2e | sed -n "${1}p"; }
so=$'\016' si=$'\017'
[[ "$(screen_line 11)" == " lqqqqqqwqqqqwqqqq"* ]] || fail "the table's top line is not in line drawing: $(screen_line 11)"
[[ "$(coloured_line 12)" == *"${so}x${si}ROUNDS${so}x${si}"* ]] ||
  fail "the table's sides are not in the line-drawing set: $(coloured_line 12 | cat -v)"
keys F2
wait_for_title "HANDICAP HISTORY DISPLAY"
wait_for_row 25 "F10=Exit this screen"
[[ "$(coloured_line 3)" == *"HCP  ${so}g"* ]] ||
  fail "the plus-minus sign is not drawn: $(coloured_line 3 | cat -v)"
keys F10
wait_for "MAIN MENU"
keys F10
expect_exit 0
echo ok
