# The program as a new user installs it: in a fresh copy of the source tree
# (the files git keeps, as they stand), make install PREFIX=... as the first
# command builds all that the install takes and puts bin/tarvik, the texts,
# the manual, the README, the copyright and the changelog in their places;
# DESTDIR works too. Where dpkg-buildflags is there, the program carries the
# distribution's hardening (relro, bind now, stack protector, fortify). The
# installed program prints its version and starts in a terminal, finding its
# texts beside itself (../share/tarvik), also after the tree is moved. Where
# lintian is installed, make deb in the same tree makes a package that
# lintian --pedantic finds no error, warning, hardening or unneeded section in.
source "$(dirname "$0")/lib.sh" "$@"

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
tree="$E2E_DIR/tree"
mkdir "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && while IFS= read -r -d '' file; do
      if [ -e "$file" ]; then printf '%s\0' "$file"; fi
    done) | tar -c -C "$source_dir" --null -T - -f - | tar -x -C "$tree"
else
  tar -c -C "$source_dir" --exclude='./build*' -f - . | tar -x -C "$tree"
fi

# Runs make in the fresh tree as from a shell of its own (not as a part of the
# make that runs the tests); its output is shown only when it fails.
make_in_tree() {
  env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$tree" --no-print-directory "$@" \
    >"$E2E_DIR/make.log" 2>&1 ||
    fail "make $* in a fresh tree failed: $(tail -20 "$E2E_DIR/make.log")"
}

installed_files=(bin/tarvik share/tarvik/TARVIK.RUL share/tarvik/TARVIK.HLP share/tarvik/TARVIK.ABO
                 share/man/man1/tarvik.1.gz share/doc/tarvik/README.md share/doc/tarvik/copyright
                 share/doc/tarvik/changelog.gz)
expect_installed() {
  local file
  for file in "${installed_files[@]}"; do
    [ -e "$1/$file" ] || fail "the install into $1 has no $file"
  done
}

make_in_tree install PREFIX="$E2E_DIR/local"
expect_installed "$E2E_DIR/local"
root="$E2E_DIR/root"
make_in_tree install DESTDIR="$root" PREFIX=/usr
expect_installed "$root/usr"
"$root/usr/bin/tarvik" --version </dev/null | grep -q "^tarvik [0-9]" || fail "the installed --version"
faults=$(gzip -dc "$root/usr/share/man/man1/tarvik.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$faults" ] || fail "the manual has faults: $faults"
grep -q "James Hurt" "$root/usr/share/doc/tarvik/copyright" || fail "the copyright lacks the fonts' acknowledgement"

if command -v dpkg-buildflags >/dev/null 2>&1; then
  program="$root/usr/bin/tarvik"
  readelf -d "$program" | grep -q "BIND_NOW" || fail "the program is not linked with bind now"
  readelf -lW "$program" | grep -q "GNU_RELRO" || fail "the program has no read-only relocations"
  symbols=$(nm -D "$program")
  grep -q " U __stack_chk_fail" <<<"$symbols" || fail "the program has no stack protector"
  grep -q " U __[a-z]*_chk@" <<<"$symbols" || fail "the program calls no fortified function"
fi

if command -v lintian >/dev/null 2>&1 && command -v dpkg-shlibdeps >/dev/null 2>&1 &&
   command -v file >/dev/null 2>&1; then
  make_in_tree deb
  package=$(ls "$tree"/build/tarvik_*.deb)
  report=$(lintian --pedantic --display-info --tag-display-limit 0 "$package" 2>&1 |
           grep -v "running with root privileges" || true)
  if grep -qE "^[EW]: |: hardening-|: binary-has-unneeded-section" <<<"$report"; then
    fail "lintian finds faults in the package: $report"
  fi
  echo "lintian --pedantic: ${report:-no findings}"
fi

# Moved elsewhere, the tree still finds its texts; the golfer folder has none.
mv "$root/usr" "$root/moved"
mkdir "$E2E_DIR/golf"
start_in_terminal "cd golf && $root/moved/bin/tarvik smith"
wait_for "SMITH.TVG does not exist, create? (Y/N)"
keys y
wait_for_menu
keys F6
wait_for_title "RULES"
wait_for_row 25 "1st character of TOPIC"
expect_screen "TOPICS"
keys F10
wait_for_menu
keys F10
expect_exit 0
echo ok
