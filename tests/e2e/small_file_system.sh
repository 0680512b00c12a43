# A golfer of 1920 rounds that exists only as its backup, on a file system
# with 24,576 bytes free: the restore fails for want of room and takes away
# what it wrote, so the next start offers the backup again, whole, and
# restores it once there is room. It needs a small tmpfs mounted in a mount
# namespace of the test's own; where the machine allows none, it is skipped.
source "$(dirname "$0")/lib.sh" "$@"

if ! unshare -rm sh -c "mount -t tmpfs -o size=64k tmpfs '$E2E_DIR'" 2>/dev/null; then
  echo "skipped: this machine lets no test mount a tmpfs"
  exit 77
fi

# 1920 rounds of 21 March 1991: 63,384 bytes, 16 pages of the tmpfs.
{
  printf '%-23sM' 'G'
  printf "$(le16 3189)PINE VALLEY            $(le16 6500)\\x5a\\x58$(le16 715)\\x7d %.0s" $(seq 1920)
} > "$E2E_DIR/G.TVQ"
[ "$(stat -c %s "$E2E_DIR/G.TVQ")" = 63384 ] || fail "the backup is not 63,384 bytes"

# Three starts on a tmpfs of 22 pages (6 of them free), the last one after
# the tmpfs is made larger; what stands after each is listed beside it.
cat > "$E2E_DIR/starts.sh" <<SCRIPT
mkdir small && mount -t tmpfs -o size=90112 tmpfs small && cp G.TVQ small/ && cd small || exit 9
echo "--- first start"; "$TARVIK" g; echo "FIRST=\$?"; ls -A > ../after_first
echo "--- second start"; "$TARVIK" g; echo "SECOND=\$?"; ls -A > ../after_second
mount -o remount,size=1m tmpfs "\$PWD"
echo "--- third start"; "$TARVIK" g; echo "THIRD=\$?"; cmp -s G.TVG G.TVQ && echo "RESTORED WHOLE"
SCRIPT
start_in_terminal "unshare -rm sh starts.sh"
wait_for "G.TVG does not exist, but G.TVQ holds 1920 rounds to 03/21/91."
keys y
wait_for "FIRST=1"
expect_screen "Can't restore G.TVQ as G.TVG: No space left on device."
[ "$(cat "$E2E_DIR/after_first")" = "$(printf 'G.TVL\nG.TVQ')" ] || fail "the failed restore left: $(cat "$E2E_DIR/after_first")"

# Whether the screen shows a text below a mark.
shown_after() { screen_text | sed -n "/$1/,\$p" | grep -qF -- "$2"; }
offer="G.TVG does not exist, but G.TVQ holds 1920 rounds to 03/21/91."
wait_until "the second start's offer of the backup" shown_after "--- second start" "$offer"
shown_after "--- second start" "G.TVG.new" && fail "the second start speaks of a new file"
keys n
wait_for "SECOND=1"

wait_until "the third start's offer of the backup" shown_after "--- third start" "$offer"
keys y
wait_for_menu
expect_screen "NUMBER OF ROUNDS PLAYED=  1920"
keys F10
wait_for "THIRD=0"
expect_screen "RESTORED WHOLE"
echo "ok"
