# The cursor shape reaches the terminal when it changes, not only at the end:
# Ins in the round editor sends the block cursor (DECSCUSR 2) while the
# program runs, Ins again the underline (DECSCUSR 4), and the end of the run
# puts the terminal's own cursor back.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
start_in_terminal "$TARVIK demo"
wait_for_menu
tmux -L "$E2E_SOCKET" pipe-pane -o -t e2e "cat >> '$E2E_DIR/sent'"
sent() { grep -qs "$1" "$E2E_DIR/sent"; }
keys F1
wait_for_title "ROUND EDITING"
wait_for_row 23 "F10=Exit this screen"
keys IC
wait_until "the block cursor sent when Ins was struck" sent $'\033\\[2 q'
keys IC
wait_until "the underline cursor sent when Ins was struck again" sent $'\033\\[4 q'
: > "$E2E_DIR/sent"
keys F10
wait_for_menu
keys F10
expect_exit 0
reset_shape=$(infocmp -1 -x tmux-256color | sed -n 's/^\tSe=\(.*\),$/\1/p' | sed 's/\\E/\x1b/g')
[ -n "$reset_shape" ] || reset_shape=$'\033[0 q'
grep -qF "$reset_shape" "$E2E_DIR/sent" || fail "the terminal's own cursor was not put back at the end"
echo ok
