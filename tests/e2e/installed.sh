# The program as installed: cmake --install into a scratch DESTDIR puts
# bin/tarvik, the texts, the manual, the README, the copyright and the
# changelog in their places; the installed program prints its version and
# starts in a terminal, finding its texts beside itself (../share/tarvik),
# also after the tree is moved. Where lintian is installed, the Debian
# package of the same install is made and must pass it without errors.
source "$(dirname "$0")/lib.sh" "$@"

build_dir=$(dirname "$TARVIK")
root="$E2E_DIR/root"
DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >/dev/null
for file in bin/tarvik share/tarvik/TARVIK.RUL share/tarvik/TARVIK.HLP share/tarvik/TARVIK.ABO \
            share/man/man1/tarvik.1.gz share/doc/tarvik/README.md share/doc/tarvik/copyright \
            share/doc/tarvik/changelog.gz; do
  [ -e "$root/usr/$file" ] || fail "the install has no $file"
done
"$root/usr/bin/tarvik" --version </dev/null | grep -q "^tarvik [0-9]" || fail "the installed --version"
faults=$(gzip -dc "$root/usr/share/man/man1/tarvik.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$faults" ] || fail "the manual has faults: $faults"
grep -q "James Hurt" "$root/usr/share/doc/tarvik/copyright" || fail "the copyright lacks the fonts' acknowledgement"

if command -v lintian >/dev/null 2>&1 && command -v dpkg-shlibdeps >/dev/null 2>&1; then
  (cd "$build_dir" && cpack -G DEB -B "$E2E_DIR/package" >/dev/null) || fail "cpack made no package"
  package=$(ls "$E2E_DIR"/package/tarvik_*.deb)
  report=$(lintian --tag-display-limit 0 "$package" 2>&1 | grep -v "running with root privileges" || true)
  if echo "$report" | grep -q "^E:"; then
    fail "lintian finds errors in the package: $report"
  fi
  echo "lintian: ${report:-no findings}"
fi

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
