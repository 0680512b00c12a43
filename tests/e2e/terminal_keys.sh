# Every key the program reads arrives with its code from tmux, for the
# terminal types tmux, screen and xterm: function keys, Alt+F keys, the
# cursor and editing keys, and the alternatives Alt+digit and Esc, digit,
# and for F11 Shift-F1 and Esc, minus.
source "$(dirname "$0")/lib.sh" "$@"

expected="-59 -60 -68 -133 -133 -104 -113 -115 -116 -15 -82 -83 -71 -79 -73 -81 -72 -80 -75 -77 13 9 8 97 -104 -113 -61 -133 27"
for term in tmux-256color screen xterm-256color; do
  E2E_TERM=$term start_in_terminal "$KEY_PROBE"
  wait_for "KEYS:"
  for k in F1 F2 F10 F11 S-F1 M-F1 M-F10 C-Left C-Right BTab IC DC Home End PPage NPage Up Down Left Right Enter Tab BSpace a M-1 M-0; do
    keys "$k"
    sleep 0.05
  done
  keys Escape; sleep 0.3; keys 3        # Esc, then 3 within the second: F3
  sleep 0.2
  keys Escape; sleep 0.3; keys -- -     # Esc, then - within the second: F11
  sleep 0.2
  keys Escape; sleep 1.3                # a lone Esc
  keys q
  wait_for "EXIT=0"
  line=$(tmux -L "$E2E_SOCKET" capture-pane -p -J -t e2e | grep '^KEYS:' | tail -1)
  [ "$line" = "KEYS: $expected" ] || fail "with TERM=$term the keys arrived as: $line"
  end_terminal
done
echo ok
