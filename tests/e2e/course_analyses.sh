# Every course analysis opens from the demo golfer's main menu with its ALT-F
# key (ALT-F1 .. ALT-F9; Alt+digit for the first two), shows its title and
# key line, and F10 brings the menu back. The golfer file is not touched and
# no other file is left in the folder.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
before=$(sha256sum < "$E2E_DIR/DEMO.TVG")
start_in_terminal "$TARVIK demo"
wait_for "MAIN MENU"

open_and_leave() {
  local key=$1 title=$2
  keys "$key"
  wait_for "$title"
  expect_screen "F10=Exit this screen"
  keys F10
  wait_for "MAIN MENU"
}

open_and_leave M-F1 "EFFECT OF NEXT COURSE PLAYED"
expect_screen "NUMBER OF ROUNDS PLAYED"
open_and_leave M-F2 "YOUR BEST ROUNDS"
open_and_leave M-F3 "COURSE PLAYING FREQUENCY"
open_and_leave M-F4 "COURSE LENGTHS"
open_and_leave M-F5 "COURSE RATINGS"
open_and_leave M-F6 "COURSE SLOPES"
open_and_leave M-F7 "COURSE DIFFICULTIES"
open_and_leave M-F8 "LESS OBSTACLES"
open_and_leave M-F9 "OBSTACLE RATINGS"
open_and_leave M-1 "EFFECT OF NEXT COURSE PLAYED"
open_and_leave M-2 "PRESENT->"

keys F10
expect_exit 0
[ "$(sha256sum < "$E2E_DIR/DEMO.TVG")" = "$before" ] || fail "the golfer file was changed"
# The golfer's lock file stays (it is the lock on it that counts); nothing else.
[ "$(ls "$E2E_DIR")" = "$(printf 'DEMO.TVG\nDEMO.TVL')" ] || fail "files left behind: $(ls "$E2E_DIR")"
echo ok
