#!/usr/bin/env bash
# Runs a Windows program under 32-bit Wine with the ANSI code page 932.
# The prefix is BK_WINEPREFIX (CTest sets it to one inside the build tree),
# else build/wineprefix of this repository. Without an X display a virtual
# one is started, so dialogs and windows are real.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${BK_WINEPREFIX:-$repo/build/wineprefix}"
export WINEARCH=win32 WINEDEBUG=-all
mkdir -p "$(dirname "$WINEPREFIX")"
# The locale is set only for Wine (through env), not for this shell, which
# would warn that it cannot use it.
locale=(env LANG=ja_JP.SJIS LC_ALL=ja_JP.SJIS)

# Made once per prefix, under a lock, since CTest starts tests in parallel:
# the Unix locale Wine needs for code page 932 file names, and unmanaged
# windows. Xvfb has no window manager, and a managed window makes Wine wait
# up to 2 s for one each time a captioned window is hidden or destroyed.
export LOCPATH="$WINEPREFIX-locale"
ready="$WINEPREFIX/.bk-ready"
if [ ! -f "$ready" ]; then
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$ready" ]; then
    [ -d "$LOCPATH/ja_JP.SJIS" ] || { mkdir -p "$LOCPATH"; localedef -i ja_JP -f SHIFT_JIS "$LOCPATH/ja_JP.SJIS" 2>/dev/null || true; }
    "${locale[@]}" wineboot -i >/dev/null 2>&1 || true
    "${locale[@]}" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver -w
    touch "$ready"
  fi
  exec 9>&-
fi

# The virtual display's farewell ("X connection to :99 broken") is noise.
exec 2> >(grep --line-buffered -v -e '^X connection to .* broken' >&2)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "${locale[@]}" wine "$@"
fi
exec "${locale[@]}" wine "$@"
