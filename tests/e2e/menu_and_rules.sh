# The demo golfer's main menu shows the present index, the same as the worked
# computation of the last round gives; F6 shows the rules, F10 returns to the
# menu and F10 ends the program without touching the file.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
before=$(sha256sum < "$E2E_DIR/DEMO.TVG")
start_in_terminal "$TARVIK demo"
wait_for_menu
menu_index=$(screen_line 10 | sed -n 's/^ PRESENT HANDICAP INDEX= *\([0-9.]*t\{0,1\}\) .*/\1/p')
[ -n "$menu_index" ] || fail "no present index on the menu"

keys F3
wait_for_title "HANDICAP COMPUTATION DISPLAY"
wait_for_row 25 "F10=Exit this screen"
if [[ "$menu_index" == *t ]]; then
  screen_text | grep -q "Handicap Index, use Reduced Handicap Index of *${menu_index%t} " ||
    fail "the computation does not give the menu's reduced index $menu_index"
else
  screen_text | grep -q "Handicap Index =.*x .96 = *$menu_index (Truncated)" ||
    fail "the computation does not give the menu's index $menu_index"
fi
keys F10
wait_for_menu

keys F6
wait_for_title "RULES"
wait_for_row 25 "1st character of TOPIC"
expect_screen "TOPICS"
keys F10
wait_for_menu
keys F10
expect_exit 0
[ "$(sha256sum < "$E2E_DIR/DEMO.TVG")" = "$before" ] || fail "the golfer file was changed"
echo ok
