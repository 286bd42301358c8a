#!/usr/bin/env bash
# Runs a Windows program under 32-bit Wine with the ANSI code page 932.
# The prefix is BK_WINEPREFIX (CTest sets it to one inside the build tree),
# else build/wineprefix of this repository. Without an X display a virtual
# one is started (tools/virtual-display.sh), so dialogs and windows are real;
# --no-display skips that for console programs that open no window.
#   wine-run.sh [--no-display] PROGRAM [ARGS...]
#   wine-run.sh --check     exit 0 when this machine can run them, else 77
#   wine-run.sh --make-prefix   make the prefix if there is none, run nothing
# What reaches stdout and stderr is the program's own output, byte for byte.
# Exit status 77 (what CTest counts as skipped) when this machine cannot run
# 32-bit Windows programs at all.
set -euo pipefail

# Wine's 32-bit loader is a 32-bit Linux program: a kernel built or booted
# without 32-bit support refuses to start it ("Exec format error").
if ! wine --version >/dev/null 2>&1; then
  echo "wine-run.sh: this machine cannot run 32-bit Windows programs: its kernel does not execute 32-bit code, so Wine's 32-bit loader does not start. Run them in the emulated machine instead: tools/vm-run.sh tools/wine-run.sh PROGRAM [ARGS...] (./test.sh and ./run.sh do so by themselves)." >&2
  exit 77
fi
[ "${1:-}" = "--check" ] && exit 0
display=1
[ "${1:-}" = "--no-display" ] && { display=""; shift; }
repo="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${BK_WINEPREFIX:-$repo/build/wineprefix}"
export WINEARCH=win32 WINEDEBUG=-all
mkdir -p "$(dirname "$WINEPREFIX")"
# The locale is set only for Wine (through env), not for this shell, which
# would warn that it cannot use it.
locale=(env LANG=ja_JP.SJIS LC_ALL=ja_JP.SJIS)

# Made once per prefix, under a lock, since CTest starts tests in parallel
# (tools/wine-prefix.sh: a copy of the machine's cached prefix, or a new
# one): the prefix, with the Unix locale Wine needs for code page 932 file
# names beside it. A prefix copied or restored without that locale folder is
# made ready again here, or Wine would write Japanese file names in another
# encoding and fail to find them.
export LOCPATH="$WINEPREFIX-locale"
if [ ! -f "$WINEPREFIX/.bk-ready" ] || [ ! -d "$LOCPATH/ja_JP.SJIS" ]; then
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/.bk-ready" ] || [ ! -d "$LOCPATH/ja_JP.SJIS" ]; then
    # Said where a person waits (--make-prefix, or a terminal).
    [ "${1:-}" = "--make-prefix" ] && export BK_WINE_PREFIX_TELL=1
    "$repo/tools/wine-prefix.sh" "$WINEPREFIX"
  fi
  exec 9>&-
fi

[ "${1:-}" = "--make-prefix" ] && exit 0
if [ -z "${DISPLAY:-}" ] && [ -n "$display" ]; then
  exec "$repo/tools/virtual-display.sh" "${locale[@]}" wine "$@"
fi
exec "${locale[@]}" wine "$@"
