# Signals in a real terminal: a hang-up during the edit of a round keeps the
# round (the run ends as F10 ends it, exit code 1); USR1 and TERM leave the
# terminal as it was found (normal screen, echo on); Ctrl-C and Ctrl-Z at
# the "create? (Y/N)" prompt end the start with echo on.
source "$(dirname "$0")/lib.sh" "$@"

# The process id of the program running in the terminal: the shell's child.
program_pid() {
  local shell_pid
  shell_pid=$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_pid}')
  for _ in $(seq 1 50); do
    local pid
    pid=$(pgrep -P "$shell_pid" -x "$(basename "$TARVIK")" || true)
    if [ -n "$pid" ]; then echo "$pid"; return 0; fi
    sleep 0.1
  done
  fail "the program's process was not found"
}

# After the program, the terminal says whether echo is on.
with_echo_report() {
  echo "$*; code=\$?; stty -a | grep -q -- ' echo ' && echo ECHO_ON; (exit \$code)"
}

# A hang-up while a round is typed but not yet entered.
new_golfer_in_round_editor
keys 032191 'pine valley' Tab 6500 ' 90' ' 88' 715 125
wait_for "03/21/91 PINE VALLEY             6500  90  88 71.5 125"
kill -HUP "$(program_pid)"
expect_exit 1
{
  printf '%-23sM' 'JO SMITH'
  printf "$(le16 3189)%-23s$(le16 6500)\\x5a\\x58$(le16 715)\\x7d " 'PINE VALLEY'
} > "$E2E_DIR/expected.TVG"
cmp "$E2E_DIR/expected.TVG" "$E2E_DIR/SMITH.TVG" || fail "the golfer file does not hold the round typed before the hang-up"
[ "$(stat -c %s "$E2E_DIR/SMITH.TVQ")" = 24 ] || fail "the backup is not the new file's 24 blanks"
end_terminal

# Signals that end the program leave the terminal as it was found.
"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
for signal in USR1 TERM; do
  start_in_terminal "$(with_echo_report "$TARVIK demo")"
  wait_for "MAIN MENU"
  kill -"$signal" "$(program_pid)"
  expect_exit 1
  expect_screen "ECHO_ON"
  screen_text | grep -qF "MAIN MENU" && fail "SIG$signal left the program's screen on the terminal"
  end_terminal
done

# Ctrl-C and Ctrl-Z at the create prompt: no file, echo on.
for key in C-c C-z; do
  start_in_terminal "$(with_echo_report "$TARVIK jones")"
  wait_for "JONES.TVG does not exist, create? (Y/N)"
  keys "$key"
  expect_exit 1
  expect_screen "ECHO_ON"
  [ ! -e "$E2E_DIR/JONES.TVG" ] || fail "$key at the prompt created the golfer file"
  end_terminal
done
echo "ok"
