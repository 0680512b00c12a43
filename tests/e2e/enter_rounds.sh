# A new golfer keys name and sex, enters two rounds in the round editor (the
# second dated with ALT-F8) and leaves with F10 twice: the golfer file then
# holds the header and the two 33-byte rounds, and the backup holds the 24
# blanks that the file held before.
source "$(dirname "$0")/lib.sh" "$@"

new_golfer_in_round_editor
keys 032191 'pine valley' Tab 6500 ' 90' ' 88' 715 125 Enter
wait_for "03/21/91 PINE VALLEY             6500  90  88 71.5 125"
keys M-F1
sleep 0.2
keys M-F8
today=$(date +%m/%d/%y)
wait_for_row 5 "$today"
keys 'oak hill' Tab 6200 Tab ' 95'
wait_for "$today OAK HILL                6200      95   ."
keys F10
wait_for_menu
expect_screen "NUMBER OF ROUNDS PLAYED=     2"
keys F10
expect_exit 0

year=$(date +%Y); month=$(date +%-m); day=$(date +%-d)
packed_today=$(( (year - 1985) << 9 | month << 5 | day ))
expected="$E2E_DIR/expected.TVG"
{
  printf '%-23sM' 'JO SMITH'
  printf "$(le16 3189)%-23s$(le16 6500)\\x5a\\x58$(le16 715)\\x7d " 'PINE VALLEY'
  printf "$(le16 $packed_today)%-23s$(le16 6200)\\x00\\x5f$(le16 0)\\x00 " 'OAK HILL'
} > "$expected"
[ "$(stat -c %s "$E2E_DIR/SMITH.TVG")" = 90 ] || fail "the golfer file is not 24 + 2 x 33 bytes"
cmp "$expected" "$E2E_DIR/SMITH.TVG" || fail "the golfer file does not hold the header and the two rounds"
[ "$(stat -c %s "$E2E_DIR/SMITH.TVQ")" = 24 ] || fail "the backup is not 24 bytes"
[ "$(cat "$E2E_DIR/SMITH.TVQ")" = "$(printf '%24s' '')" ] || fail "the backup is not the 24 blanks of the new file"
echo "ok"
