# A terminal made smaller than 80 x 25 while the program runs shows a notice;
# made large again, the screen comes back whole and the program goes on. Keys
# struck while the notice shows do nothing: the golfer's name stays.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
start_in_terminal "$TARVIK demo"
wait_for_menu
name_line=$(screen_line 4)
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 70 -y 20
wait_for "TARVIK needs a terminal of 80 x 25."
keys X F2
sleep 0.5
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
wait_for_menu
[ "$(screen_line 4)" = "$name_line" ] || fail "a letter typed while the notice showed reached the name"
keys F10
expect_exit 0
echo ok
