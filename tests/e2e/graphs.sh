# The two graphs of the demo golfer in a terminal that shows no pixels (tmux):
# F4 shows the summary in character cells, F1 the detail view, Left scrolls
# it, F2 saves DEMO-HISTORY.PNG (a 640 x 480 palette picture), F10 brings
# the main menu back as it was; ALT-F10 shows the slope graph, a letter and
# Enter step back to an earlier round, F10 returns.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
start_in_terminal "LC_ALL=C.UTF-8 $TARVIK demo"
wait_for_menu
menu_before=$(screen_text | sed -n '2,25p')
menu_as_before() { [ "$(screen_text | sed -n '2,25p')" = "$menu_before" ]; }

keys F4
wait_for "SUMMARY"
expect_screen "PLAYING HISTORY"
expect_screen "F2=Save"
keys F1
wait_for "FROM "
from_before=$(screen_text | grep -o "FROM [0-9/]* TO [0-9/]*")
keys Left
for _ in $(seq 1 50); do
  from_now=$(screen_text | grep -o "FROM [0-9/]* TO [0-9/]*" || true)
  [ -n "$from_now" ] && [ "$from_now" != "$from_before" ] && break
  sleep 0.1
done
[ "$from_now" != "$from_before" ] || fail "Left did not move the window ($from_before)"
keys F2
wait_for "Saved DEMO-HISTORY.PNG"
[ "$("$PNG_PROBE" "$E2E_DIR/DEMO-HISTORY.PNG")" = "640x480 palette" ] ||
  fail "DEMO-HISTORY.PNG is not a 640 x 480 palette picture"
keys F10
wait_until "the menu as it was" menu_as_before

keys M-0
wait_for "EFFECT OF SLOPE ON COURSE RATING"
round_before=$(screen_text | grep -o "STROKES FOR .*SCORE")
keys c Enter
for _ in $(seq 1 50); do
  round_now=$(screen_text | grep -o "STROKES FOR .*SCORE" || true)
  [ -n "$round_now" ] && [ "$round_now" != "$round_before" ] && break
  sleep 0.1
done
[ "$round_now" != "$round_before" ] || fail "the search did not step back from: $round_before"
[[ "$round_now" == "STROKES FOR "??/??/??" C"* ]] || fail "the round found is not on a C course: $round_now"
keys F10
wait_until "the menu as it was" menu_as_before
keys F10
expect_exit 0
echo ok
