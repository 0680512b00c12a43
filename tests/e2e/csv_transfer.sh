# Rounds in and out as CSV with the real program and no terminal: the demo
# golfer exported and imported into an empty golfer gives the same rounds,
# byte for byte, and so does a golfer of 1985 rounds; a second import adds
# nothing; a spreadsheet's file comes in with what it holds, and what the
# import does not use or takes as another round is named; a bad line, a 1986th round and a running TARVIK on the golfer each
# refuse the import and leave the files as they were; and neither operation
# writes anything to the terminal it runs in.
source "$(dirname "$0")/lib.sh" "$@"

cd "$E2E_DIR"
"$MAKE_DEMO" DEMO.TVG

rounds_of() { tail -c +25 "$1" | od -An -tx1; }
state_of() { for f in "$@"; do [ -e "$f" ] && stat -c '%n %s %Y %y %a' "$f"; done; true; }

# An export needs no terminal: standard input, output and error are files.
"$TARVIK" --export demo </dev/null >demo.csv 2>err || fail "the export ended with $?"
[ ! -s err ] || fail "the export wrote to stderr: $(cat err)"
[ "$(head -1 demo.csv)" = "date,course,yardage,raw_score,adjusted_score,rating,slope,tournament,differential,handicap_index,whs_differential,whs_index" ] ||
  fail "the export's header: $(head -1 demo.csv)"
[ "$(wc -l <demo.csv)" = 81 ] || fail "the demo golfer's 80 rounds were not exported: $(wc -l <demo.csv) lines"
! grep -q $'\r' demo.csv || fail "the export has CR line ends"

# The round trip into an empty golfer, through a pipe.
out=$("$TARVIK" --export demo | "$TARVIK" --import - copy 2>err) || fail "the import ended with $?"
[ "$out" = "Imported 80 rounds into COPY.TVG (a new golfer file)." ] || fail "the import said: $out"
[ ! -s err ] || fail "the import wrote to stderr: $(cat err)"
[ "$(rounds_of COPY.TVG)" = "$(rounds_of DEMO.TVG)" ] || fail "the rounds did not come back byte for byte"
[ "$(head -c 24 COPY.TVG)" = "$(printf '%24s' '')" ] || fail "the new golfer's name and sex are not blank"

# The same file again adds nothing and writes nothing; a dry run neither.
before=$(state_of COPY.TVG COPY.TVQ)
sleep 1.1
out=$("$TARVIK" --import demo.csv copy) || fail "the second import ended with $?"
[ "$out" = "No rounds imported into COPY.TVG (80 already on file)." ] || fail "the second import said: $out"
out=$("$TARVIK" --import demo.csv copy --dry-run) || fail "the dry run ended with $?"
[ "$out" = "No rounds would be imported into COPY.TVG (80 are already on file)." ] || fail "the dry run said: $out"
[ "$(state_of COPY.TVG COPY.TVQ)" = "$before" ] || fail "an import of nothing new changed the files"

# A changed row is a new round; a dry run says so and writes nothing, the
# import puts it in and keeps the earlier file.
sed '3s/^\([^,]*\),[^,]*,/\1,NEW COURSE,/' demo.csv >changed.csv
out=$("$TARVIK" --import changed.csv copy --dry-run) || fail "the dry run of a change ended with $?"
[ "$out" = "1 round would be imported into COPY.TVG (79 are already on file)." ] || fail "the dry run said: $out"
[ "$(state_of COPY.TVG COPY.TVQ)" = "$before" ] || fail "the dry run wrote"
out=$("$TARVIK" --import changed.csv copy) || fail "the import of a change ended with $?"
[ "$out" = "Imported 1 round into COPY.TVG (79 were already on file; the earlier file is COPY.TVQ)." ] ||
  fail "the import of a change said: $out"
[ "$(wc -c <COPY.TVG)" = $((24 + 81 * 33)) ] || fail "COPY.TVG does not hold 81 rounds"

# A spreadsheet's own file: its header's words, a column of notes, dates day
# first with dots, names a spreadsheet would run, and a round played twice.
# The dry run and the import name on stderr the column not used and the
# repeat, and both rounds come in; the export guards the names and its
# import gives back the same text; the file again adds nothing.
printf '%s\n' 'Date,Course,Course Rating,Slope,Score,Adjusted Score,Notes' \
  '14.03.2024,=1+1,71.2,125,92,90,windy' '14.03.2024,=1+1,71.2,125,92,90,' \
  '15.03.24,@sum(1),70.5,120,,88,' >sheet.csv
said=$(printf '%s\n' 'sheet.csv: column Notes is not used' 'sheet.csv:3: warning: the same round as line 2; both imported')
out=$("$TARVIK" --import sheet.csv sheet --dry-run 2>err) || fail "the dry run of a spreadsheet's file ended with $?"
[ "$out" = "3 rounds would be imported into SHEET.TVG (a new golfer file)." ] || fail "the dry run said: $out"
[ "$(cat err)" = "$said" ] || fail "the dry run said on stderr: $(cat err)"
[ ! -e SHEET.TVG ] || fail "the dry run made a golfer file"
out=$("$TARVIK" --import sheet.csv sheet 2>err) || fail "the import of a spreadsheet's file ended with $?"
[ "$out" = "Imported 3 rounds into SHEET.TVG (a new golfer file)." ] || fail "the import said: $out"
[ "$(cat err)" = "$said" ] || fail "the import said on stderr: $(cat err)"
"$TARVIK" --export sheet >sheet-out.csv || fail "the export of the spreadsheet's rounds ended with $?"
[ "$(sed -n '2,4p' sheet-out.csv | cut -d, -f1-8)" = "$(printf '%s\n' "2024-03-14,'=1+1,,92,90,71.2,125," "2024-03-14,'=1+1,,92,90,71.2,125," "2024-03-15,'@SUM(1),,,88,70.5,120,")" ] ||
  fail "the export of the spreadsheet's rounds: $(cat sheet-out.csv)"
"$TARVIK" --import sheet-out.csv sheet2 >/dev/null 2>err || fail "the import of the guarded export ended with $?"
[ "$(cat err)" = "sheet-out.csv:3: warning: the same round as line 2; both imported" ] ||
  fail "the import of the program's own export said: $(cat err)"
"$TARVIK" --export sheet2 | cmp -s - sheet-out.csv || fail "export, import and export again differ"
out=$("$TARVIK" --import sheet.csv sheet 2>err) || fail "the spreadsheet's file again ended with $?"
[ "$out" = "No rounds imported into SHEET.TVG (3 already on file)." ] || fail "the file again said: $out"
[ "$(cat err)" = "sheet.csv: column Notes is not used" ] || fail "the file again said on stderr: $(cat err)"

# A corrected score of a round on file is another round, named as such.
printf '%s\n' 'date,course,raw_score,adjusted_score,rating,slope' '2024-03-14,=1+1,93,91,71.2,125' >fixed.csv
out=$("$TARVIK" --import fixed.csv sheet 2>err) || fail "the import of a corrected score ended with $?"
[ "$out" = "Imported 1 round into SHEET.TVG (1 has the date and course of a round on file; the earlier file is SHEET.TVQ)." ] ||
  fail "the import of a corrected score said: $out"
[ "$(cat err)" = "fixed.csv:2: warning: SHEET.TVG already holds a round at =1+1 on 2024-03-14 with other figures; imported as another round" ] ||
  fail "the import of a corrected score said on stderr: $(cat err)"

# A bad line refuses the whole import and names its line.
before=$(state_of COPY.TVG COPY.TVQ)
{ head -2 demo.csv; echo '2024-02-30,BAD DAY,6500,90,88,71.2,125,,,,,'; echo '2024-03-01,SLOPE,6500,90,88,71.2,200,,,,,'; } >bad.csv
today=$(date +%m/%d/%y)
set +e
"$TARVIK" --import bad.csv copy >out 2>err
code=$?
set -e
[ "$code" = 1 ] || fail "a bad import ended with $code, not 1"
[ ! -s out ] || fail "a bad import wrote to stdout: $(cat out)"
# (today's date in the message is read around the run, which may pass midnight)
said=$(sed -n 1p err)
[ "$said" = "bad.csv:3: date \"2024-02-30\": Illegal Date, must be 01/01/85 to $today" ] ||
  [ "$said" = "bad.csv:3: date \"2024-02-30\": Illegal Date, must be 01/01/85 to $(date +%m/%d/%y)" ] ||
  fail "a bad import said: $(cat err)"
[ "$(sed -n '2,$p' err)" = 'bad.csv:4: slope "200": Slope not 55 - 155' ] || fail "a bad import said: $(cat err)"
[ "$(state_of COPY.TVG COPY.TVQ)" = "$before" ] || fail "a bad import changed the files"

# A missing golfer file is no export.
set +e
"$TARVIK" --export nobody >out 2>err
code=$?
set -e
[ "$code" = 1 ] || fail "the export of a missing golfer ended with $code"
[ "$(cat err)" = "NOBODY.TVG does not exist." ] || fail "the export of a missing golfer said: $(cat err)"
[ ! -e NOBODY.TVG ] || fail "the export made a golfer file"

# A golfer of 1985 rounds, on 28 days of each month from 1990 on: in, out,
# and in again elsewhere, with the same rounds; a 1986th round is refused.
awk 'BEGIN {
  print "Date,Course,Yardage,Raw_Score,Adjusted_Score,Rating,Slope,Tournament"
  for (i = 0; i < 1985; i++)
    printf "%d-%02d-%02d,\"COURSE %d, NO. %d\",%d,%d,%d,%d.%d,%d,%s\n", 1990 + int(i / 336),
      1 + int(i / 28) % 12, 1 + i % 28, i % 37, i % 5, 3000 + i % 4000, 80 + i % 60, 70 + i % 60,
      60 + i % 30, i % 10, 55 + i % 100, (i % 9 == 0 ? "T" : "")
}' >big.csv
out=$("$TARVIK" --import big.csv big) || fail "the import of 1985 rounds ended with $?"
[ "$out" = "Imported 1985 rounds into BIG.TVG (a new golfer file)." ] || fail "the import of 1985 rounds said: $out"
"$TARVIK" --export big | "$TARVIK" --import - again >/dev/null || fail "the round trip of 1985 rounds failed"
[ "$(rounds_of AGAIN.TVG)" = "$(rounds_of BIG.TVG)" ] || fail "1985 rounds did not come back byte for byte"
before=$(state_of BIG.TVG BIG.TVQ)
printf '2020-01-01,ONE MORE,6500,90,88,71.2,125,\n' >>big.csv
set +e
"$TARVIK" --import big.csv big >out 2>err
code=$?
set -e
[ "$code" = 1 ] || fail "a 1986th round ended with $code"
[ "$(cat err)" = "BIG.TVG would hold 1986 rounds with the new one; TARVIK keeps at most 1985. Nothing was imported." ] ||
  fail "a 1986th round said: $(cat err)"
[ "$(state_of BIG.TVG BIG.TVQ)" = "$before" ] || fail "a refused import changed the files"

# While TARVIK runs on the golfer, an import and a dry run are refused.
start_in_terminal "$TARVIK copy"
wait_for "MAIN MENU"
before=$(state_of COPY.TVG COPY.TVQ)
for dry in "" --dry-run; do
  set +e
  "$TARVIK" --import changed.csv copy $dry >out 2>err
  code=$?
  set -e
  [ "$code" = 1 ] || fail "an import beside a running TARVIK ended with $code"
  grep -qx "COPY.TVG is in use by another TARVIK (process [0-9]*)\." err || fail "the refusal said: $(cat err)"
done
keys F10
expect_exit 0
end_terminal
[ "$(state_of COPY.TVG COPY.TVQ)" = "$before" ] || fail "a refused import changed the files"

# In a terminal, both write only their own lines: nothing asks the terminal
# anything, and nothing is left for it to answer.
start_in_terminal "$TARVIK --export demo >tty.csv && $TARVIK --import - tty <tty.csv"
expect_exit 0
[ "$(screen_text | sed '/^$/d')" = "$(printf 'Imported 80 rounds into TTY.TVG (a new golfer file).\nEXIT=0')" ] ||
  fail "the terminal shows more than the import's line"
echo ok
