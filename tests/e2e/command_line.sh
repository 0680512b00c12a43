# The command line without a terminal: --help and -h print the usage and
# --version the version of the build, with exit 0; an unknown option is a
# usage error on stderr with exit 2, and so are a missing and a wrong golfer
# name; no option is taken as a golfer name, and none of them touches a
# file. A start without a terminal says so.
source "$(dirname "$0")/lib.sh" "$@"

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
cd "$E2E_DIR"
for option in --help -h; do
  "$TARVIK" $option </dev/null >out 2>err || fail "$option ended with $?"
  grep -q "^Usage: tarvik \[OPTION\]... NAME" out || fail "$option printed no usage"
  grep -q -- "--version" out || fail "$option does not list --version"
  grep -q -- "--export " out && grep -q -- "--import=FILE " out && grep -q -- "--dry-run " out ||
    fail "$option does not list --export, --import and --dry-run"
  [ ! -s err ] || fail "$option wrote to stderr: $(cat err)"
done

version=$(sed -n 's/^project(tarvik VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
[ "$("$TARVIK" --version </dev/null)" = "tarvik $version" ] || fail "--version does not print tarvik $version"

set +e
"$TARVIK" --HELP </dev/null >out 2>err
code=$?
set -e
[ "$code" = 2 ] || fail "an unknown option ended with $code, not 2"
[ ! -s out ] || fail "an unknown option wrote to stdout"
grep -q "^tarvik: unknown option '--HELP'" err || fail "no usage error on stderr: $(cat err)"
grep -q "Try 'tarvik --help'" err || fail "the usage error does not point to --help"

# A missing or wrong golfer name is a usage error too, told before any
# terminal is needed, in lines that fit 80 columns.
usage_error() {
  set +e
  "$TARVIK" "$@" </dev/null >out 2>err
  code=$?
  set -e
  [ "$code" = 2 ] || fail "tarvik $* ended with $code, not 2"
  [ ! -s out ] || fail "tarvik $* wrote to stdout"
  [ "$(awk 'length > 80' err)" = "" ] || fail "tarvik $* wrote a line over 80 columns: $(cat err)"
}
usage_error
[ "$(cat err)" = "$(printf "tarvik: no golfer name given\nTry 'tarvik --help' for more information.")" ] || fail "no name: $(cat err)"
usage_error golf/toolongname
[ "$(head -1 err)" = 'tarvik: "toolongname" is not a golfer name (1 to 8 letters, digits, _ or -)' ] || fail "a long name: $(cat err)"
usage_error a_name_much_too_long_to_quote_whole
[ "$(head -1 err)" = 'tarvik: "a_name_much_t..." is not a golfer name (1 to 8 letters, digits, _ or -)' ] || fail "a name cut for quoting: $(cat err)"
grep -qx "Try 'tarvik --help' for more information." err || fail "the name error does not point to --help"
# The rounds in and out: options that do not go together, and the golfer name they need.
usage_error --export --import rounds.csv smith
[ "$(head -1 err)" = "tarvik: --export and --import cannot be given together" ] || fail "export and import: $(cat err)"
usage_error --dry-run smith
[ "$(head -1 err)" = "tarvik: --dry-run goes with --import or --import-tees only" ] || fail "a dry run alone: $(cat err)"
usage_error --import rounds.csv
[ "$(head -1 err)" = "tarvik: no golfer name given" ] || fail "an import without a name: $(cat err)"

set +e
"$TARVIK" smith </dev/null >out 2>&1
code=$?
set -e
[ "$code" = 1 ] || fail "a start without a terminal ended with $code, not 1"
grep -q "^TARVIK needs a terminal\.$" out || fail "no 'TARVIK needs a terminal.': $(cat out)"

rm -f out err
[ -z "$(ls -A)" ] || fail "files were made: $(ls -A)"
echo ok
