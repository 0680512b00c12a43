# A scorecard on the demo golfer: a tee brought in with --import-tees, F11,
# Enter on the tee, S, the date offered taken, 18 hole scores, F10 posts the
# round; the round editor then shows it as its latest round and the WHS index
# history counts it, with the main menu's WHS index its new index.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
{
  printf 'course,tee,gender,par,course_rating,slope,yardage'
  for i in $(seq 1 18); do printf ',par_%d' "$i"; done
  for i in $(seq 1 18); do printf ',stroke_index_%d' "$i"; done
  printf '\nPine Valley,Blue,M,72,71.1,129,6820,4,4,3,5,4,4,3,5,4,4,3,5,4,4,4,3,5,4'
  printf ',7,3,15,1,11,5,17,9,13,8,16,2,12,4,18,10,6,14\n'
} >"$E2E_DIR/tees.csv"
(cd "$E2E_DIR" && "$TARVIK" --import-tees tees.csv demo >/dev/null) || fail "the tee was not imported"

start_in_terminal "$TARVIK demo"
wait_for_menu
keys F11
wait_for_title "COURSES AND TEES"
wait_for_row 4 "PINE VALLEY             BLUE          M   72 71.1   129  6820"
keys Enter
wait_for_title "TEE HANDICAPS"
wait_for_row 24 "S=Scorecard"
keys S
wait_for_title "SCORECARD"
wait_for_row 24 "F10=Post the round"
date_typed=$(screen_line 5 | sed -n 's/^Date of the round  \(..\/..\/..\).*/\1/p')
[ -n "$date_typed" ] || fail "the card offers no date"
keys Enter
# Every hole at its par: 72, an adjusted gross score of 72.
for score in 4 4 3 5 4 4 3 5 4 4 3 5 4 4 4 3 5 4; do
  keys -l "$score"
  keys Tab
done
wait_for_row 19 "Gross score             72"
expect_row 20 "Adjusted gross score    72"
keys F10
wait_for_title "TEE HANDICAPS"
wait_for_row 25 "Added the round of $date_typed at PINE VALLEY: adjusted 72 (gross 72)"
keys F10
wait_for_title "COURSES AND TEES"
keys F10
wait_for_menu

keys F1
wait_for_title "ROUND EDITING"
wait_for_row 23 "F10=Exit this screen"
screen_text | grep -q "^$date_typed PINE VALLEY             6820  72  72 71.1 129" ||
  fail "the round editor does not show the posted round"
keys F10
wait_for_menu
menu_index=$(screen_line 10 | cut -c74-78 | tr -d ' ')

keys F8
wait_for_title "WHS INDEX HISTORY"
wait_for_row 25 "F10=Exit this screen"
posted=$(screen_text | grep "^$date_typed PINE VALLEY" | tail -1)
[ -n "$posted" ] || fail "the WHS index history does not show the posted round"
# (72 - 71.1) x 113 / 129 = 0.79: a differential of 0.8 that counts.
echo "$posted" | grep -q "71.1 129  72   0.8\*" || fail "the posted round does not count: $posted"
history_index=$(echo "$posted" | cut -c58-62 | tr -d ' ')
[ "$history_index" = "$menu_index" ] ||
  fail "the menu's WHS index $menu_index is not the history's $history_index"
keys F10
wait_for_menu
keys F10
expect_exit 0
echo ok
