# The tees on the command line with the real program: a scratch golfer of
# index 27.7 gets tees from a spreadsheet's file, exports them with their
# course handicaps and hands them to another golfer unchanged; --handicap
# lays out the published tee, a golfer with no index and a tee that is not
# there; wrong command lines exit 2; a tee file of a newer TARVIK is refused
# by the commands and shown, untouched, by a run that saves the rounds; and
# a running TARVIK refuses the import.
source "$(dirname "$0")/lib.sh" "$@"

cd "$E2E_DIR"

# Runs the program, keeping its standard output in out, its standard error
# in err and its exit code in code.
run() {
  set +e
  "$TARVIK" "$@" >out 2>err
  code=$?
  set -e
}
expect() { # code, stdout, stderr
  [ "$code" = "$1" ] || fail "tarvik ${args:-} ended with $code, not $1: $(cat err)"
  [ "$(cat out)" = "$2" ] || fail "stdout: $(cat out)"
  [ "$(cat err)" = "$3" ] || fail "stderr: $(cat err)"
}

# Five rounds of differential 27.7: the WHS index is 27.7.
printf '%s\n' date,course,adjusted_score,rating,slope 2024-05-0{1,2,3,4,5},HOME,97,69.3,113 >rounds.csv
"$TARVIK" --import rounds.csv smith >/dev/null || fail "the rounds' import ended with $?"
printf '%24s' '' >JONES.TVG

holes=$(for i in $(seq 1 18); do printf ',par_%d' "$i"; done; for i in $(seq 1 18); do printf ',stroke_index_%d' "$i"; done)
{
  echo "Course,Tee,Gender,Par,Rating,Slope,Yardage,Front Par,Front Rating,Front Slope,Back Par,Back Rating,Back Slope$holes,Notes"
  echo "Pine Valley,Blue,m,72,71.1,129,6512,36,35.6,127,36,35.5,131,4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5,7,3,17,1,11,9,15,13,5,8,2,18,4,12,10,16,14,6,the published tee"
  echo "Pine Valley,Red,F,72,73.0,130,5800$(printf ',%.0s' $(seq 1 42)),"
  echo "Oak Hill,White,M,70,69.5,118$(printf ',%.0s' $(seq 1 43)),"
} >tees.csv

# A dry run writes nothing, not even a lock file; the import makes SMITH.TVC.
rm SMITH.TVL
run --import-tees tees.csv smith --dry-run
expect 0 "3 tees would be imported into SMITH.TVC." "tees.csv: column Notes is not used"
[ ! -e SMITH.TVC ] && [ ! -e SMITH.TVL ] || fail "the dry run wrote: $(ls)"
run --import-tees tees.csv smith
expect 0 "Imported 3 tees into SMITH.TVC." "tees.csv: column Notes is not used"
[ "$(head -1 SMITH.TVC)" = "TARVIK TEES 1" ] || fail "SMITH.TVC opens with: $(head -1 SMITH.TVC)"
[ "$(wc -l <SMITH.TVC)" = 5 ] || fail "SMITH.TVC: $(cat SMITH.TVC)"
run --import-tees tees.csv smith
expect 0 "Imported 0 tees into SMITH.TVC (3 were already on file)." "tees.csv: column Notes is not used"

# The export: line 2 onward of the file, each row with its course handicap
# for the index; into another golfer and out again the same tees, without
# an index for that golfer.
"$TARVIK" --export-tees smith >smith.csv || fail "the export of tees ended with $?"
[ "$(head -1 smith.csv)" = "$(sed -n 2p SMITH.TVC),course_handicap_exact,course_handicap" ] ||
  fail "the export's header: $(head -1 smith.csv)"
[ "$(cut -d, -f1-3,50,51 smith.csv | tail -3)" = "$(printf '%s\n' 'OAK HILL,WHITE,M,28.43,28' 'PINE VALLEY,BLUE,M,30.72,31' 'PINE VALLEY,RED,F,32.87,33')" ] ||
  fail "the exported course handicaps: $(cut -d, -f1-3,50,51 smith.csv)"
run --import-tees smith.csv jones
expect 0 "Imported 3 tees into JONES.TVC." ""
cmp -s SMITH.TVC JONES.TVC || fail "the tees did not come back the same"
"$TARVIK" --export-tees jones | cut -d, -f50,51 | tail -3 | grep -qvx ',' && fail "a golfer without an index got course handicaps"

# What the golfer plays off: the published tee, with its nines and holes.
run --handicap smith "pine valley " BLUE
expect 0 "$(
  cat <<'EOF'
PINE VALLEY BLUE M: par 72, course rating 71.1, slope 129, 6512 yards
Course handicap = 27.7 x 129 / 113 + (71.1 - 72) = 30.72 -> 31
Playing handicap, individual stroke play 95 % = 30.72 x 95 % = 29.19 -> 29
Front nine: 27.7 / 2 = 13.85 -> 13.9; 13.9 x 127 / 113 + (35.6 - 36) = 15.22 -> 15
Front nine playing handicap, individual stroke play 95 % = 15.22 x 95 % = 14.46 -> 14
Back nine: 27.7 / 2 = 13.85 -> 13.9; 13.9 x 131 / 113 + (35.5 - 36) = 15.61 -> 16
Back nine playing handicap, individual stroke play 95 % = 15.61 x 95 % = 14.83 -> 15
WHS target score = 72 + 31 = 103
Classic course handicap = 26.5 x 129 / 113 = 30.25 -> 30
Hole              1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18
Par               4  4  3  5  4  4  3  4  5  4  4  3  5  4  4  3  4  5
Stroke index      7  3 17  1 11  9 15 13  5  8  2 18  4 12 10 16 14  6
Strokes           2  2  1  2  2  2  1  1  2  2  2  1  2  1  2  1  1  2
Net double bogey  8  8  6  9  8  8  6  8  9  8  8  6  9  8  8  6  7  9
EOF
)" ""
# A golfer with no sex on file gets the tees of both; a format by its allowance.
run --handicap smith "Pine Valley" --allowance 85
[ "$code" = 0 ] || fail "--handicap with an allowance ended with $code"
[ "$(grep -c '^PINE VALLEY' out)" = 2 ] || fail "not both tees of Pine Valley: $(cat out)"
grep -qx 'Playing handicap, four-ball stroke play 85 % = 30.72 x 85 % = 26.11 -> 26' out ||
  fail "the playing handicap at 85 %: $(cat out)"
# A golfer of either sex gets the tees of that gender, unless one is given.
printf M | dd of=SMITH.TVG bs=1 seek=23 conv=notrunc 2>/dev/null
run --handicap smith "pine valley"
[ "$code" = 0 ] && [ "$(grep '^PINE VALLEY' out)" = "PINE VALLEY BLUE M: par 72, course rating 71.1, slope 129, 6512 yards" ] ||
  fail "a man's tees of Pine Valley: $(cat out)"
run --handicap smith "pine valley" red f
[ "$code" = 0 ] && [ "$(grep -c '^PINE VALLEY RED F' out)" = 1 ] || fail "the red tee for women: $(cat out)"
run --handicap smith "pine valley" red
expect 1 "" "No tee PINE VALLEY RED M in SMITH.TVC"
run --handicap jones "pine valley" blue m --allowance=80
expect 0 "$(
  cat <<'EOF'
PINE VALLEY BLUE M: par 72, course rating 71.1, slope 129, 6512 yards
No WHS index yet (3 scores are needed): a hole counts at most par + 5
Classic course handicap: no classic index yet (5 rounds are needed)
Hole              1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18
Par               4  4  3  5  4  4  3  4  5  4  4  3  5  4  4  3  4  5
Stroke index      7  3 17  1 11  9 15 13  5  8  2 18  4 12 10 16 14  6
Net double bogey  9  9  8 10  9  9  8  9 10  9  9  8 10  9  9  8  9 10
EOF
)" ""
run --handicap smith "pine valley" green m
expect 1 "" "No tee PINE VALLEY GREEN M in SMITH.TVC"
run --handicap nobody "pine valley"
expect 1 "" "NOBODY.TVG does not exist"

# Wrong command lines: exit 2, nothing written.
for args in "--handicap smith" "--export-tees smith jones" "--allowance 85 smith" \
  "--handicap smith oak --allowance 0" "--handicap smith oak white x" "--import-tees tees.csv smith jones"; do
  # shellcheck disable=SC2086
  run $args
  [ "$code" = 2 ] || fail "tarvik $args ended with $code, not 2"
  [ "$(sed -n 2p err)" = "Try 'tarvik --help' for more information." ] || fail "tarvik $args said: $(cat err)"
done

# A tee file of a newer TARVIK: refused by the commands with its words,
# shown on the main menu by a run, and never written, also by a run that
# saves the rounds.
cp JONES.TVG OLD.TVG
printf 'TARVIK TEES 2\nwhat a newer TARVIK writes\n' >OLD.TVC
cp OLD.TVC newer.TVC
said="OLD.TVC is of a newer TARVIK (format 2); its tees are not shown"
run --export-tees old
expect 1 "" "$said"
run --import-tees smith.csv old
expect 1 "" "$said"
start_in_terminal "$TARVIK old"
wait_for_menu
wait_for_row 25 "$said"
keys 'JO OLD' Tab m
wait_for_row 4 "SEXM"
keys F10
expect_exit 0
end_terminal
[ "$(head -c 6 OLD.TVG)" = "JO OLD" ] || fail "the rounds' file was not saved"
cmp -s OLD.TVC newer.TVC || fail "the newer tee file was written"
[ ! -e OLD.TVD ] || fail "the newer tee file got a backup"

# While TARVIK runs on the golfer, the import of tees is refused.
start_in_terminal "$TARVIK smith"
wait_for_menu
before=$(stat -c '%Y %s' SMITH.TVC)
run --import-tees tees.csv smith
[ "$code" = 1 ] || fail "an import beside a running TARVIK ended with $code"
grep -qx "SMITH.TVG is in use by another TARVIK (process [0-9]*)\." err || fail "the refusal said: $(cat err)"
keys F10
expect_exit 0
end_terminal
[ "$(stat -c '%Y %s' SMITH.TVC)" = "$before" ] || fail "a refused import or a run that changed nothing wrote SMITH.TVC"
echo ok
