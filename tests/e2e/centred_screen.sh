# In a terminal larger than 80 x 25 the screen stands in its middle, also
# after the terminal is resized; at 80 x 25 it fills it.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 120 -y 40 \
  "cd '$E2E_DIR' && TERM=tmux-256color $TARVIK demo; echo EXIT=\$?; sleep 600"
# Whether a row of the screen matches a pattern of the shell.
row_matches() { [[ "$(screen_line "$1")" == $2 ]]; }

# (120 - 80) / 2 = 20 columns and (40 - 25) / 2 = 7 rows before the screen.
pad=$(printf '%20s' '')
wait_until "the menu's last line at row 31" row_matches 31 "$pad"F10=EXIT*
[[ "$(screen_line 8)" == "$pad"[0-9][0-9]/[0-9][0-9]/[0-9][0-9]*"T  A  R  V  I  K"* ]] ||
  fail "the title does not start at row 8, column 21: $(screen_line 8)"
[[ "$(screen_line 9)" == "$pad"*"MAIN MENU"* ]] || fail "row 9 is not the title's second row"
[ -z "$(screen_line 7 | tr -d ' ')" ] || fail "row 7 above the screen is not empty"

tmux -L "$E2E_SOCKET" resize-window -t e2e -x 100 -y 31
pad=$(printf '%10s' '')
wait_until "the menu's last line at row 27 after the resize" row_matches 27 "$pad"F10=EXIT*
[[ "$(screen_line 4)" == "$pad"*"T  A  R  V  I  K"* ]] ||
  fail "after the resize the title does not start at row 4, column 11: $(screen_line 4)"

tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
wait_until "the menu's last line at row 24 at 80 x 25" row_matches 24 F10=EXIT*
[[ "$(screen_line 1)" == [0-9][0-9]/*"T  A  R  V  I  K"* ]] || fail "at 80 x 25 the title is not at the top left"
keys F10
expect_exit 0
echo ok
