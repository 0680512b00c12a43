# The questions of the start are for the person at the terminal: they reach
# it also when standard error is redirected. Messages and errors go to
# standard error, so that they are seen when standard output is redirected.
# Neither ever carries a control byte of the command line to the terminal.
source "$(dirname "$0")/lib.sh" "$@"

"$TARVIK" smith </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" && fail "a start without a terminal did not fail"
grep -qF "TARVIK needs a terminal." "$E2E_DIR/err" || fail "the message did not go to standard error"
[ ! -s "$E2E_DIR/out" ] || fail "standard output got: $(cat "$E2E_DIR/out")"

# With standard error in a file, the question still shows on the terminal.
start_in_terminal "$TARVIK smith 2>log"
wait_for "SMITH.TVG does not exist, create? (Y/N)"
keys n
expect_exit 1
[ ! -s "$E2E_DIR/log" ] || fail "the question went to standard error: $(cat "$E2E_DIR/log")"
end_terminal

# A folder whose name holds an escape sequence (a title change) and a bell.
folder=$(printf 'x\033]0;OWNED\007y')
mkdir "$E2E_DIR/$folder"
start_in_terminal "$TARVIK '$folder/smith' 2>err"
wait_for 'x?]0;OWNED?y/SMITH.TVG does not exist, create? (Y/N)'
keys n
expect_exit 1
[ "$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_title}')" != OWNED ] || fail "an escape sequence reached the terminal"
echo "ok"
