#!/usr/bin/env bash
# Runs every test of the Windows build (build/win32) under Wine, after making
# the build's Wine prefix, so that the tests CTest starts in parallel find it
# ready. ./test.sh runs it directly where Wine runs, and through
# tools/vm-run.sh (one boot for all the tests) where it does not.
#   wine-tests.sh [--one-session] [CTEST ARGS...]
# --one-session: one virtual display and one Wine server with its services
# for all the tests. Otherwise every program that starts after the server has
# left starts them again, and each program on a virtual display of its own
# starts that display: 12 s a program in the emulated machine instead of 2.
# The programs see BK_VIRTUAL_DISPLAY as under a display of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="$PWD/build/win32/wineprefix"
ctest=(ctest --test-dir build/win32 --output-on-failure -j"$(nproc)")

case "${1:-}" in
  --one-session)
    shift
    BK_WINEPREFIX="$prefix" tools/wine-run.sh wineboot -i >/dev/null 2>&1 || true
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --in-session "$@"
    ;;
  --in-session)
    shift
    export BK_VIRTUAL_DISPLAY=1
    WINEPREFIX="$prefix" wineserver -w
    WINEPREFIX="$prefix" wineserver -p
    trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true' EXIT
    # The services start here, on this display for good, and hold no test's
    # output open.
    BK_WINEPREFIX="$prefix" tools/wine-run.sh wineboot </dev/null >/dev/null 2>&1 || true
    "${ctest[@]}" "$@"
    ;;
  *)
    BK_WINEPREFIX="$prefix" tools/wine-run.sh wineboot -i >/dev/null 2>&1 || true
    exec "${ctest[@]}" "$@"
    ;;
esac
