# The WHS index history on the demo golfer: F8 opens on the last page, PgUp
# turns a page back, Enter shows the computation of that page's bottom row and
# F10 brings the same page back; F10 returns to the main menu, whose WHS index
# is the list's last INDEX. The golfer file is not touched.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
before=$(sha256sum < "$E2E_DIR/DEMO.TVG")
start_in_terminal "$TARVIK demo"
wait_for "MAIN MENU"
expect_screen "F8= WHS INDEX HISTORY"
menu_whs=$(screen_line 10 | cut -c74-78)
[ "$(screen_line 10 | cut -c69-72)" = "WHS=" ] || fail "no WHS= on row 10 of the menu"

keys F8
wait_for "WHS INDEX HISTORY"
last_index=$(screen_line 23 | cut -c58-62)
[ "$last_index" = "$menu_whs" ] ||
  fail "the list's last INDEX '$last_index' is not the menu's WHS index '$menu_whs'"
last_page_top=$(screen_line 4)

keys PPage
for _ in $(seq 1 100); do
  [ "$(screen_line 4)" != "$last_page_top" ] && break
  sleep 0.1
done
page_back=$(screen_text | sed -n 4,23p)
[ "$(screen_line 4)" != "$last_page_top" ] || fail "PgUp did not turn the page back"
bottom_date=$(screen_line 23 | cut -c1-8)

keys Enter
wait_for "WHS INDEX COMPUTATION"
expect_screen "As of $bottom_date:"
expect_screen "WHS index after this round:"
keys F10
wait_for "WHS INDEX HISTORY"
[ "$(screen_text | sed -n 4,23p)" = "$page_back" ] || fail "the list did not come back as it was"

keys F10
wait_for "MAIN MENU"
[ "$(screen_line 10 | cut -c74-78)" = "$last_index" ] || fail "the menu's WHS index changed"
keys F10
expect_exit 0
[ "$(sha256sum < "$E2E_DIR/DEMO.TVG")" = "$before" ] || fail "the golfer file was changed"
echo ok
