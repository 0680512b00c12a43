# Helpers of the end-to-end tests: the real binary in a real terminal (tmux,
# 80 x 25), keys struck with send-keys and the screen read with capture-pane.
# Each test runs on its own tmux server and in its own scratch folder.
# Usage in a test script:  source "$(dirname "$0")/lib.sh" "$@"

set -euo pipefail

TARVIK=$1
MAKE_DEMO=$2
KEY_PROBE=$3
PNG_PROBE=${4:-}
E2E_SOCKET="tarvik-e2e-$$"
E2E_DIR=$(mktemp -d /tmp/tarvik-e2e.XXXXXX)
export TERM=xterm-256color
# In the sanitizer build, what ncurses keeps until the end is no leak of ours.
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

e2e_cleanup() {
  tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen_text >&2 || true
  exit 1
}

# Starts a command in an 80 x 25 tmux window in the scratch folder; when it
# ends, the window shows "EXIT=<code>" and stays until the test ends.
start_in_terminal() {
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
    "cd '$E2E_DIR' && TERM=\${E2E_TERM:-tmux-256color} $*; echo EXIT=\$?; sleep 600"
}

# Ends the terminal of the last start, so that the next start gets a new one.
end_terminal() {
  tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
  sleep 0.2
}

keys() { tmux -L "$E2E_SOCKET" send-keys -t e2e "$@"; }

screen_text() { tmux -L "$E2E_SOCKET" capture-pane -p -t e2e; }

# The text of one row of the screen, counted from 1.
screen_line() { screen_text | sed -n "${1}p"; }

# Waits up to 10 seconds for a command (a check of the screen or of a file)
# to succeed; fails saying what never came.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 1 100); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "$what never came"
}

# Waits up to 10 seconds for a text to show anywhere on the screen. A text
# that the screen before the key also shows proves nothing: the main menu,
# say, names most screens (F3= HANDICAP COMPUTATION DISPLAY); wait for a
# screen by its title with wait_for_title instead.
wait_for() {
  local text=$1
  for _ in $(seq 1 100); do
    if screen_text | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  fail "the screen never showed: $text"
}

expect_screen() { screen_text | grep -qF -- "$1" || fail "the screen does not show: $1"; }

# Whether a row of the screen, counted from 1, shows a text.
row_shows() { screen_line "$1" | grep -qF -- "$2"; }

# Waits up to 10 seconds for a row of the screen to show a text. The program
# draws each screen from the top down, so a screen's bottom row shown means
# the rows above it are drawn too.
wait_for_row() {
  wait_until "row $1 showing '$2'" row_shows "$1" "$2"
}

expect_row() { row_shows "$1" "$2" || fail "row $1 does not show '$2': $(screen_line "$1")"; }

# Waits up to 10 seconds for the screen of a title: each screen shows its own
# title on row 2, where no other screen shows it.
wait_for_title() { wait_for_row 2 "$1"; }

# Waits up to 10 seconds for the main menu, drawn down to its last line.
wait_for_menu() {
  wait_for_title "MAIN MENU"
  wait_for_row 24 "F10=EXIT TARVIK"
}

# Waits for the program to end and checks its exit code.
expect_exit() {
  wait_for "EXIT=$1"
}

# The bytes of a 16-bit number, little-endian, as printf escapes.
le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8)); }

# Starts on the new golfer file SMITH.TVG (answering Y), keys the name JO
# SMITH and the sex M on the main menu and opens the round editor with F1.
new_golfer_in_round_editor() {
  start_in_terminal "$TARVIK smith"
  wait_for "SMITH.TVG does not exist, create? (Y/N)"
  keys y
  wait_for "MAIN MENU"
  keys 'jo smith' Tab m
  keys F1
  wait_for_title "ROUND EDITING"
  wait_for_row 23 "F10=Exit this screen"
}
