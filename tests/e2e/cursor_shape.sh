# The cursor shape reaches the terminal when it changes, not only at the end:
# Ins in the round editor sends the block cursor (DECSCUSR 2) while the
# program runs, Ins again the underline (DECSCUSR 4), and the end of the run
# puts the terminal's own cursor back.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
start_in_terminal "$TARVIK demo"
wait_for "MAIN MENU"
tmux -L "$E2E_SOCKET" pipe-pane -o -t e2e "cat >> '$E2E_DIR/sent'"
keys F1
wait_for "ROUND EDITING"
keys IC
sleep 0.5
grep -q $'\033\\[2 q' "$E2E_DIR/sent" || fail "the block cursor was not sent when Ins was struck"
keys IC
sleep 0.5
grep -q $'\033\\[4 q' "$E2E_DIR/sent" || fail "the underline cursor was not sent when Ins was struck again"
: > "$E2E_DIR/sent"
keys F10
wait_for "MAIN MENU"
keys F10
expect_exit 0
reset_shape=$(infocmp -1 -x tmux-256color | sed -n 's/^\tSe=\(.*\),$/\1/p' | sed 's/\\E/\x1b/g')
[ -n "$reset_shape" ] || reset_shape=$'\033[0 q'
grep -qF "$reset_shape" "$E2E_DIR/sent" || fail "the terminal's own cursor was not put back at the end"
echo ok
