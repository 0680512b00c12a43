# A terminal smaller than 80 x 25 gets the colour-mode message with the size
# found, and the program ends with exit 1 before it touches a file.
source "$(dirname "$0")/lib.sh" "$@"

tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 70 -y 20 \
  "cd '$E2E_DIR' && TERM=tmux-256color $TARVIK smith; echo EXIT=\$?; sleep 600"
wait_for "25x80 color mode not available on this system."
expect_screen "This terminal is 70 x 20 with 256 colours."
expect_screen "TARVIK needs at least 80 x 25 with 8 colours."
expect_exit 1
[ ! -e "$E2E_DIR/SMITH.TVG" ] || fail "a golfer file was made"
echo ok
