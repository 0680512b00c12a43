# Two users in one golfer's folder: the golfer's own user (nobody) runs
# TARVIK beside a lock file of root's, mode 0644, which that user may only
# read; a second run of the same user, an import, is still refused while the
# first runs, and goes in once it has ended. A lock file that cannot be
# opened at all refuses the run.
source "$(dirname "$0")/lib.sh" "$@"

if [ "$(id -u)" != 0 ]; then
  echo "skipped: needs root to run TARVIK as another user"
  exit 77
fi
if ! command -v setpriv >/dev/null; then
  echo "skipped: needs setpriv to run TARVIK as another user"
  exit 77
fi
as_nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"
if ! $as_nobody test -x "$TARVIK"; then
  echo "skipped: the program's folder is closed to another user"
  exit 77
fi

chmod 0711 "$E2E_DIR"
golf="$E2E_DIR/golf"
mkdir "$golf"
"$MAKE_DEMO" "$golf/G.TVG"
printf 'date,course,adjusted_score,rating\n2026-05-01,NEW COURSE,88,71.2\n' >"$golf/x.csv"
# The texts are read from the golfer's folder, which that user may read.
cp "$(dirname "$0")"/../../data/TARVIK.{RUL,HLP,ABO} "$golf"
chown -R 65534:65534 "$golf"
: >"$golf/G.TVL"
chmod 0644 "$golf/G.TVL"   # root's

# An import (or its dry run) of nobody's: its exit code, then what it said.
import_as_nobody() {
  local code=0 said
  said=$($as_nobody "$TARVIK" --import "$golf/x.csv" "$@" "$golf/G" 2>&1) || code=$?
  printf '%s\n%s' "$code" "$said"
}

start_in_terminal "$as_nobody sh -c 'cd $golf && exec $TARVIK G'"
wait_for "MAIN MENU"
for dry_run in "" --dry-run; do
  out=$(import_as_nobody $dry_run)
  [ "$(head -1 <<<"$out")" = 1 ] || fail "a second run of nobody's was let in ($dry_run): $out"
  holder=$(tail -n +2 <<<"$out" | sed -n 's|^'"$golf"'/G.TVG is in use by another TARVIK (process \([0-9]*\)).$|\1|p')
  [ -n "$holder" ] || fail "the refusal ($dry_run) does not name the holder: $out"
  [ "$(ps -o user= -p "$holder")" = nobody ] || fail "process $holder is not nobody's TARVIK"
done
keys F10
expect_exit 0

out=$(import_as_nobody)
[ "$out" = "$(printf '0\nImported 1 round into %s/G.TVG (the earlier file is %s/G.TVQ).' "$golf" "$golf")" ] ||
  fail "the import after the run ended: $out"
[ "$(stat -c %s "$golf/G.TVG")" = $((24 + 81 * 33)) ] || fail "the imported round is not on file"

chmod 0 "$golf/G.TVL"
out=$(import_as_nobody --dry-run)
[ "$out" = "$(printf '1\n%s/G.TVL is there but cannot be opened (Permission denied): another TARVIK may be running on G.' "$golf")" ] ||
  fail "a lock file that cannot be opened: $out"
echo ok
