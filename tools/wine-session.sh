#!/usr/bin/env bash
# Runs a command in a Wine session of its own: a virtual display, the Wine
# prefix BK_WINEPREFIX made ready, and its Wine server, services and desktop
# started before the command, with no command's output: a service started by
# a test would hold that test's output open, and CTest would wait for it to
# the test's time limit. Starting them once saves seconds per program in the
# emulated machine. After the command the server is stopped, then the
# display. Sessions of different prefixes run side by side without seeing
# each other's windows.
#   wine-session.sh HOLD_DESKTOP_EXE CMD [ARGS...]    exit status: CMD's
# HOLD_DESKTOP_EXE keeps Wine's desktop open for the whole session
# (testsupport/hold_desktop_win32.cpp).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: wine-session.sh HOLD_DESKTOP_EXE CMD [ARGS...]" >&2; exit 2; }
[ -n "${BK_WINEPREFIX:-}" ] || { echo "wine-session.sh: BK_WINEPREFIX names no prefix" >&2; exit 2; }
repo="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="$BK_WINEPREFIX"
# The display outlives the Wine server: virtual-display.sh stops it only
# after the server has exited.
if [ "${1:-}" != --on-display ]; then
  exec "$repo/tools/virtual-display.sh" "$0" --on-display "$@"
fi
shift
hold_desktop=$1
shift

"$repo/tools/wine-run.sh" --make-prefix
# Wine starts its desktop with the first program that needs one and waits
# for it 10 s at most; when it takes longer (the emulated machine on a busy
# host, two sessions starting at once), no program of that session ever gets
# a window. So a session starts its desktop before anything else, through the
# holder, which starts the desktop's process itself and waits for it as long
# as it takes; one session at a time on this machine; and this script waits
# for the holder's window however long that takes. A holder that still ends
# without one is tried again with the server started anew.
ready="$WINEPREFIX.desktop-ready"
exec 8>"${TMPDIR:-/tmp}/bk-wine-desktop.lock"
flock 8
attempts=5
for attempt in $(seq $attempts); do
  rm -f "$ready"
  wineserver -p </dev/null >/dev/null 2>&1 8>&-
  "$repo/tools/wine-run.sh" "$hold_desktop" "Z:$(printf %s "$ready" | tr / '\\')" </dev/null >/dev/null 2>&1 8>&- &
  holder=$!
  while [ ! -e "$ready" ] && kill -0 $holder 2>/dev/null; do sleep 0.1; done
  [ -e "$ready" ] && break
  echo "wine-session.sh: Wine's desktop did not come up in time (attempt $attempt of $attempts); starting the Wine server again" >&2
  wineserver -k 2>/dev/null || true
  wait $holder 2>/dev/null || true
done
[ -e "$ready" ] || { echo "wine-session.sh: Wine's desktop did not come up: no program of this session could open a window" >&2; exit 1; }
rm -f "$ready"
"$repo/tools/wine-run.sh" wineboot </dev/null >/dev/null 2>&1 8>&- || true
exec 8>&-
status=0
"$@" || status=$?
wineserver -k 2>/dev/null || true
exit "$status"
