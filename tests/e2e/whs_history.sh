# The WHS index history on the demo golfer: F8 opens on the last page, PgUp
# turns a page back, Enter shows the computation of that page's bottom row and
# F10 brings the same page back; F10 returns to the main menu, whose WHS index
# is the list's last INDEX. The golfer file is not touched.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
before=$(sha256sum < "$E2E_DIR/DEMO.TVG")
start_in_terminal "$TARVIK demo"
wait_for_menu
expect_screen "F8= WHS INDEX HISTORY"
menu_whs=$(screen_line 10 | cut -c74-78)
[ "$(screen_line 10 | cut -c69-72)" = "WHS=" ] || fail "no WHS= on row 10 of the menu"

keys F8
wait_for_title "WHS INDEX HISTORY"
wait_for_row 25 "Enter=Computation"
last_index=$(screen_line 23 | cut -c58-62)
[ "$last_index" = "$menu_whs" ] ||
  fail "the list's last INDEX '$last_index' is not the menu's WHS index '$menu_whs'"
last_page_top=$(screen_line 4)

# A page is drawn from the top down: a new bottom row means a whole new page.
last_page_bottom=$(screen_line 23)
bottom_row_changed() { [ "$(screen_line 23)" != "$last_page_bottom" ]; }
keys PPage
wait_until "a page back" bottom_row_changed
page_back=$(screen_text | sed -n 4,23p)
[ "$(screen_line 4)" != "$last_page_top" ] || fail "PgUp did not turn the page back"
bottom_date=$(screen_line 23 | cut -c1-8)

keys Enter
wait_for_title "WHS INDEX COMPUTATION"
wait_for_row 25 "F10=Exit this screen"
expect_screen "As of $bottom_date:"
expect_screen "WHS index after this round:"
keys F10
wait_for_title "WHS INDEX HISTORY"
wait_for_row 25 "Enter=Computation"
[ "$(screen_text | sed -n 4,23p)" = "$page_back" ] || fail "the list did not come back as it was"

keys F10
wait_for_menu
[ "$(screen_line 10 | cut -c74-78)" = "$last_index" ] || fail "the menu's WHS index changed"
keys F10
expect_exit 0
[ "$(sha256sum < "$E2E_DIR/DEMO.TVG")" = "$before" ] || fail "the golfer file was changed"
echo ok
