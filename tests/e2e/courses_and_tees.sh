# The courses and tees on the demo golfer: F11 opens the list, Ins the tee
# form, a tee typed in full and kept with F10 stands on the list with the
# golfer's course handicap, Enter works out its handicaps and Right steps to
# the next format; F10 back to the list, the menu and the shell. The end of
# the run writes the tee into DEMO.TVC and says so.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
start_in_terminal "$TARVIK demo"
wait_for_menu
expect_row 5 "F11=COURSES AND TEES"

keys F11
wait_for_title "COURSES AND TEES"
wait_for_row 24 "Enter=Handicaps  Ins=Add  F1=Change  Del=Delete  F10=Exit"
expect_row 4 "No tees yet. Ins adds one"

keys IC
wait_for_title "ADD A TEE"
wait_for_row 24 "F10=Keep  Esc=Leave"
keys -l "PINE VALLEY"
keys Tab
keys -l "BLUE"
keys Tab Tab
keys -l "72" "711" "129" "6820" "36" "356" "128" "36" "355" "130"
keys -l "443544354" "435444354"
keys -l " 7 315 111 517 913 816 212 41810 614"
wait_for_row 15 "Stroke index    7  3 15  1 11  5 17  9 13  8 16  2 12  4 18 10  6 14"
keys F10
wait_for_title "COURSES AND TEES"
wait_for_row 4 "PINE VALLEY             BLUE          M   72 71.1   129  6820"
menu_handicap=$(screen_line 4 | cut -c63-71 | tr -d ' ')
[ -n "$menu_handicap" ] || fail "no course handicap on the tee's row"

keys Enter
wait_for_title "TEE HANDICAPS"
wait_for_row 24 "Left/Right=Format  Up/Down=Tee  S=Scorecard  F10=Exit"
expect_row 3 "PINE VALLEY  BLUE  M    par 72   rating 71.1   slope 129   6,820 yards"
expect_row 5 "Format: individual stroke play 95 %"
expect_screen "Course handicap = "
expect_screen "-> $menu_handicap"
expect_screen "Net double bogey"
keys Right
wait_for_row 5 "Format: Stableford 95 %"
expect_screen "Playing handicap, Stableford 95 % = "

keys F10
wait_for_title "COURSES AND TEES"
keys F10
wait_for_menu
keys F10
expect_exit 0
expect_screen "Saved 1 tee to DEMO.TVC."

tees_file="$E2E_DIR/DEMO.TVC"
[ -f "$tees_file" ] || fail "no DEMO.TVC after the run"
grep -q '^PINE VALLEY,BLUE,M,72,71.1,129,6820,36,35.6,128,36,35.5,130,4,4,3,5,' "$tees_file" ||
  fail "DEMO.TVC does not hold the tee: $(cat "$tees_file")"
echo ok
