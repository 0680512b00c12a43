# Start on a new golfer file, answer Y, leave with F10: the file holds the 24
# blanks of a new golfer and no backup is made. Start again on a file with
# rounds, change nothing, leave: nothing is touched.
source "$(dirname "$0")/lib.sh" "$@"

start_in_terminal "$TARVIK smith"
wait_for "SMITH.TVG does not exist, create? (Y/N)"
keys y
wait_for_menu
expect_screen "FILE: SMITH.TVG"
keys F10
expect_exit 0
[ "$(cat "$E2E_DIR/SMITH.TVG")" = "$(printf '%24s' '')" ] || fail "the new file is not 24 blanks"
[ "$(stat -c %s "$E2E_DIR/SMITH.TVG")" = 24 ] || fail "the new file is not 24 bytes long"
[ ! -e "$E2E_DIR/SMITH.TVQ" ] || fail "a backup was made of an unchanged file"
end_terminal

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
before=$(sha256sum "$E2E_DIR/DEMO.TVG")
touch -d '2020-01-01 12:00' "$E2E_DIR/DEMO.TVG"
start_in_terminal "$TARVIK demo"
wait_for_menu
expect_screen "NUMBER OF ROUNDS PLAYED=    80"
keys F10
expect_exit 0
[ "$(sha256sum "$E2E_DIR/DEMO.TVG")" = "$before" ] || fail "the unchanged golfer file was changed"
[ "$(stat -c %Y "$E2E_DIR/DEMO.TVG")" = "$(date -d '2020-01-01 12:00' +%s)" ] || fail "the unchanged golfer file was rewritten"
[ ! -e "$E2E_DIR/DEMO.TVQ" ] || fail "a backup was made of an unchanged file"
echo "ok"
