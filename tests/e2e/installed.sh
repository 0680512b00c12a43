# The program as installed: cmake --install into a scratch DESTDIR puts
# bin/tarvik, the texts, the manual and the README in their places; the
# installed program prints its version and starts in a terminal, finding its
# texts beside itself (../share/tarvik), also after the tree is moved.
source "$(dirname "$0")/lib.sh" "$@"

build_dir=$(dirname "$TARVIK")
root="$E2E_DIR/root"
DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >/dev/null
for file in bin/tarvik share/tarvik/TARVIK.RUL share/tarvik/TARVIK.HLP share/tarvik/TARVIK.ABO \
            share/man/man1/tarvik.1 share/doc/tarvik/README.md; do
  [ -e "$root/usr/$file" ] || fail "the install has no $file"
done
"$root/usr/bin/tarvik" --version </dev/null | grep -q "^tarvik [0-9]" || fail "the installed --version"
faults=$(groff -man -Tutf8 -ww -z "$root/usr/share/man/man1/tarvik.1" 2>&1)
[ -z "$faults" ] || fail "the manual has faults: $faults"

# Moved elsewhere, the tree still finds its texts; the golfer folder has none.
mv "$root/usr" "$root/moved"
mkdir "$E2E_DIR/golf"
start_in_terminal "cd golf && $root/moved/bin/tarvik smith"
wait_for "SMITH.TVG does not exist, create? (Y/N)"
keys y
wait_for "MAIN MENU"
keys F6
wait_for "TOPICS"
expect_screen "RULES"
keys F10
wait_for "MAIN MENU"
keys F10
expect_exit 0
echo ok
