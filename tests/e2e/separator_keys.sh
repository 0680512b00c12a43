# A date typed with its slashes and a rating with its point land in their
# parts (3/5/91 gives 03/05/91, 71.3 gives 71.3 with the slope untouched);
# the run that saved says so on the terminal when it ends, without naming
# the empty file of the new golfer as the earlier file.
source "$(dirname "$0")/lib.sh" "$@"

new_golfer_in_round_editor
keys 3/5/91 'pine valley' Tab 6500 ' 90' ' 88' 71.3 125
wait_for "03/05/91 PINE VALLEY             6500  90  88 71.3 125"
keys Enter
sleep 0.2
screen_line 25 | grep -q '[A-Za-z]' && fail "the row was refused: $(screen_line 25)"
keys F10
wait_for_menu
expect_screen "NUMBER OF ROUNDS PLAYED=     1"
keys F10
expect_exit 0
expect_screen "Saved 1 round to SMITH.TVG."
screen_text | grep -qF "the earlier file" && fail "the empty file of the new golfer was named as the earlier file"
[ "$(stat -c %s "$E2E_DIR/SMITH.TVG")" = 57 ] || fail "the golfer file does not hold one round"
echo ok
