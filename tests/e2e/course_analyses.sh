# Every course analysis opens from the demo golfer's main menu with its ALT-F
# key (ALT-F1 .. ALT-F9; Alt+digit for the first two), shows its title, its
# key line and its own headings (the obstacle ratings by date with ALT-F8, by
# rating with ALT-F9), and F10 brings the menu back. The golfer file is not
# touched and no other file is left in the folder.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
before=$(sha256sum < "$E2E_DIR/DEMO.TVG")
start_in_terminal "$TARVIK demo"
wait_for_menu

# Opens a screen with its key and waits for its title on row 2 (the main
# menu names most of them too, so a text anywhere on the screen would prove
# nothing) and its key line, then checks a heading of its own on a row given.
open_screen() {
  local key=$1 title=$2 row=$3 heading=$4
  keys "$key"
  wait_for_title "$title"
  wait_for_row 25 "F10=Exit this screen"
  expect_row "$row" "$heading"
}

leave_for_menu() {
  keys F10
  wait_for_menu
}

open_and_leave() {
  open_screen "$@"
  leave_for_menu
}

# The rows of the obstacle ratings, one per course, as "YYMMDD RATING".
obstacle_rows() {
  screen_text | sed -n '5,23p' |
    sed -n 's|^ .\{24\}\([0-9][0-9]\)/\([0-9][0-9]\)/\([0-9][0-9]\) .* \([+-]\{0,1\}[0-9]*\.[0-9]\).*|\3\1\2 \4|p'
}

# Opens the obstacle ratings with a key and checks that the rows are in the
# order given (by the date of the first round or by the rating), and are not
# in the other order: so that ALT-F8 and ALT-F9, whose screens bear the same
# title, cannot stand for each other.
open_obstacles_in_order() {
  local key=$1 order=$2 rows by_date by_rating
  open_screen "$key" "OBSTACLE RATINGS" 24 "LESS OBSTACLES"
  rows=$(obstacle_rows)
  [ "$(wc -l <<<"$rows")" -ge 2 ] || fail "$key shows no course rows"
  by_date=$(sort -s -k1,1n <<<"$rows")
  by_rating=$(sort -s -k2,2gr <<<"$rows")
  [ "$by_date" != "$by_rating" ] || fail "the demo golfer's courses are in the same order both ways"
  case $order in
    date) [ "$rows" = "$by_date" ] || fail "$key does not list the courses by the date first played" ;;
    rating) [ "$rows" = "$by_rating" ] || fail "$key does not list the courses by obstacle rating" ;;
  esac
  leave_for_menu
}

open_and_leave M-F1 "EFFECT OF NEXT COURSE PLAYED" 5 "NEXT COURSE PLAYED"
open_and_leave M-F2 "YOUR BEST ROUNDS" 4 "DIFF SCORE   RATING  SLOPE  COURSE NAME"
open_and_leave M-F3 "COURSE PLAYING FREQUENCY" 3 "TIMES PLAYED"
open_and_leave M-F4 "COURSE LENGTHS" 3 "LENGTH"
open_and_leave M-F5 "COURSE RATINGS" 3 "RATING"
open_and_leave M-F6 "COURSE SLOPES" 3 "SLOPE"
open_and_leave M-F7 "COURSE DIFFICULTIES" 3 "TARGET SCORE"
open_obstacles_in_order M-F8 date
open_obstacles_in_order M-F9 rating
open_and_leave M-1 "EFFECT OF NEXT COURSE PLAYED" 5 "NEXT COURSE PLAYED"
open_screen M-2 "YOUR BEST ROUNDS" 4 "DIFF SCORE   RATING  SLOPE  COURSE NAME"
expect_screen "PRESENT->"
leave_for_menu

keys F10
expect_exit 0
[ "$(sha256sum < "$E2E_DIR/DEMO.TVG")" = "$before" ] || fail "the golfer file was changed"
# The golfer's lock file stays (it is the lock on it that counts); nothing else.
[ "$(ls "$E2E_DIR")" = "$(printf 'DEMO.TVG\nDEMO.TVL')" ] || fail "files left behind: $(ls "$E2E_DIR")"
echo ok
