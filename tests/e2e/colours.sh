# The main menu in its colours on a 16-colour and on an 8-colour terminal:
# white and light red on blue in the summary, red on green in the title.
# On 8 colours the bright foregrounds come through bold.
source "$(dirname "$0")/lib.sh" "$@"

"$MAKE_DEMO" "$E2E_DIR/DEMO.TVG"

# The colours in effect where a text first shows, as "foreground background
# bold" in SGR numbers: tmux's coloured capture of the screen up to the text,
# its attribute sequences folded in order.
colours_at() {
  local text=$1 screen before fg=39 bg=49 bold=0 code codes
  screen=$(tmux -L "$E2E_SOCKET" capture-pane -e -p -t e2e)
  before=${screen%%"$text"*}
  [[ "$before" != "$screen" ]] || { echo "not shown"; return; }
  while [[ $before =~ $'\033'\[([0-9\;]*)m ]]; do
    IFS=';' read -ra codes <<< "${BASH_REMATCH[1]:-0}"
    for code in "${codes[@]}"; do
      case $code in
        ''|0) fg=39 bg=49 bold=0 ;;
        1) bold=1 ;;
        22) bold=0 ;;
        3[0-9]|9[0-7]) fg=$code ;;
        4[0-9]) bg=$code ;;
      esac
    done
    before=${before#*"${BASH_REMATCH[0]}"}
  done
  echo "$fg $bg $bold"
}

# The title starts with today's date as the run sees it (read on both sides
# of the start, so that a run across midnight still passes).
date_before=$(date +%m/%d/%y)
E2E_TERM=xterm-256color start_in_terminal "$TARVIK demo"
wait_for_menu
title=$(colours_at "$date_before")
[[ "$title" == "not shown" ]] && title=$(colours_at "$(date +%m/%d/%y)")
[[ "$title" == "31 42 0" ]] || fail "16 colours: the title is not red on green with today's date: $title"
[[ "$(colours_at "NUMBER OF ROUNDS PLAYED=")" == "97 44 0" ]] || fail "16 colours: the summary is not white on blue"
[[ "$(colours_at "  80")" == "91 44 0" ]] || fail "16 colours: the values are not light red"
keys F10
expect_exit 0
end_terminal

E2E_TERM=xterm start_in_terminal "$TARVIK demo"
wait_for_menu
[[ "$(colours_at "NUMBER OF ROUNDS PLAYED=")" == "37 44 1" ]] || fail "8 colours: white is not bold light grey on blue"
[[ "$(colours_at "  80")" == "31 44 1" ]] || fail "8 colours: light red is not bold red"
keys F10
expect_exit 0
echo ok
