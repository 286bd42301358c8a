#!/usr/bin/env bash
# Runs every test of the Windows build (build/win32) under Wine: one virtual
# display and one Wine server for the whole run. ./test.sh runs it directly
# where Wine runs, and through tools/vm-run.sh (one boot for all the tests)
# where it does not.
#   wine-tests.sh [CTEST ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
export BK_WINEPREFIX="$PWD/build/win32/wineprefix" WINEPREFIX="$PWD/build/win32/wineprefix"
# The display outlives the Wine server: virtual-display.sh stops it only
# after the server has exited.
[ -n "${BK_WINE_TESTS_ON_DISPLAY:-}" ] || BK_WINE_TESTS_ON_DISPLAY=1 exec tools/virtual-display.sh "$0" "$@"

tools/wine-run.sh --make-prefix
# One server for every program of every test, which saves starting it and
# Wine's services again for each program (seconds each in the emulated
# machine). It and the services start here, with no test's output: a service
# started by a test would hold that test's output open, and CTest would wait
# for it to the test's time limit.
wineserver -p </dev/null >/dev/null 2>&1
tools/wine-run.sh wineboot </dev/null >/dev/null 2>&1 || true
# Likewise Wine's desktop, which would close and start again around each
# windowed program.
tools/wine-run.sh build/win32/bk-hold-desktop.exe </dev/null >/dev/null 2>&1 &
status=0
ctest --test-dir build/win32 --output-on-failure -j"$(nproc)" "$@" || status=$?
wineserver -k 2>/dev/null || true
exit "$status"
