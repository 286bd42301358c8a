#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, so that Windows dialogs
# and windows are real and nobody has to answer them, and stops the display
# only after the Wine server of WINEPREFIX has exited: Wine's helper
# processes (the server, the desktop) outlive the program and would print
# Xlib's fatal errors into whatever output they inherited if their display
# died under them.
#   virtual-display.sh CMD [ARGS...]   exit status: CMD's
# The command gets DISPLAY and BK_VIRTUAL_DISPLAY=1 (programs that would wait
# on a dialog answer it themselves).
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: virtual-display.sh CMD [ARGS...]" >&2; exit 2; }

state="$(mktemp -d)"
xvfb_pid=""
stop_display() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$state"
}
trap stop_display EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# -displayfd: the server picks a free display number and writes it once it
# accepts clients. Its own output goes nowhere, so that it never holds the
# caller's output open.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$state/display" </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
until [ -s "$state/display" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "virtual-display.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(cat "$state/display")" BK_VIRTUAL_DISPLAY=1

status=0
"$@" || status=$?
# No Wine process may outlive the display it uses.
if [ -n "${WINEPREFIX:-}" ]; then
  wineserver -w 2>/dev/null || true
fi
exit "$status"
