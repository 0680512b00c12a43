# The demo golfer's last round lies a week before the day it is made, so a
# round of today or of the days since can be typed after it.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
week_ago=$(date -d '7 days ago' +%m/%d/%y)
start_in_terminal "$TARVIK demo"
wait_for_menu
screen_line 9 | grep -q "LAST ROUND PLAYED= *$week_ago " || fail "the last round is not of $week_ago"
keys F10
expect_exit 0
echo ok
