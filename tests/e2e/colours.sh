# The main menu in its colours on a 16-colour and on an 8-colour terminal:
# white and light red on blue in the summary, red on green in the title.
# On 8 colours the bright foregrounds come through bold.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"
coloured_line() { tmux -L "$E2E_SOCKET" capture-pane -e -p -t e2e | sed -n "${1}p"; }
esc=$'\033'

# The title starts with today's date as the run sees it (read on both sides
# of the start, so that a run across midnight still passes).
date_before=$(date +%m/%d/%y)
E2E_TERM=xterm-256color start_in_terminal "$TARVIK demo"
wait_for "MAIN MENU"
title=$(coloured_line 1); summary=$(coloured_line 6)
date_after=$(date +%m/%d/%y)
[[ "$title" == *"${esc}[31m${esc}[42m${date_before}"* || "$title" == *"${esc}[31m${esc}[42m${date_after}"* ]] ||
  fail "16 colours: the title is not red on green with today's date: $title"
[[ "$summary" == *"${esc}[97m${esc}[44m NUMBER OF ROUNDS PLAYED="* ]] || fail "16 colours: the summary is not white on blue"
[[ "$summary" == *"${esc}[91m  80"* ]] || fail "16 colours: the values are not light red"
keys F10
expect_exit 0
end_terminal

E2E_TERM=xterm start_in_terminal "$TARVIK demo"
wait_for "MAIN MENU"
summary=$(coloured_line 6)
[[ "$summary" == *"${esc}[1m${esc}[37m${esc}[44m NUMBER OF ROUNDS PLAYED="* ]] || fail "8 colours: white is not bold light grey on blue: $summary"
[[ "$summary" == *"${esc}[31m  80"* ]] || fail "8 colours: light red is not bold red"
keys F10
expect_exit 0
echo ok
