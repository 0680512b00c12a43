# Messages of the start go to standard error, so that they are seen when
# standard output is redirected, and never carry a control byte of the
# command line to the terminal.
source "$(dirname "$0")/lib.sh" "$@"

"$TARVIK" smith </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" && fail "a start without a terminal did not fail"
grep -qF "TARVIK needs a terminal." "$E2E_DIR/err" || fail "the message did not go to standard error"
[ ! -s "$E2E_DIR/out" ] || fail "standard output got: $(cat "$E2E_DIR/out")"

# A folder whose name holds an escape sequence (a title change) and a bell.
folder=$(printf 'x\033]0;OWNED\007y')
mkdir "$E2E_DIR/$folder"
start_in_terminal "$TARVIK '$folder/smith' 2>err"
sleep 1
keys n
expect_exit 1
grep -qF 'x?]0;OWNED?y/SMITH.TVG does not exist, create? (Y/N)' "$E2E_DIR/err" || fail "the prompt was not written with its control bytes as ?: $(od -c "$E2E_DIR/err" | head)"
if LC_ALL=C grep -q "$(printf '\033')" "$E2E_DIR/err"; then fail "an escape byte reached the terminal"; fi
echo "ok"
