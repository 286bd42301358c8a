#!/usr/bin/env bash
# Runs every test of the Windows build (build/win32) under Wine, in one Wine
# session (tools/wine-session.sh) for the whole run; the tests that need a
# session of their own start it themselves. ./test.sh runs it directly where
# Wine runs, and through tools/vm-run.sh (one boot for all the tests) where
# it does not.
#   wine-tests.sh [CTEST ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
export BK_WINEPREFIX="$PWD/build/win32/wineprefix"
exec tools/wine-session.sh build/win32/bk-hold-desktop.exe \
  ctest --test-dir build/win32 --output-on-failure -j"$(nproc)" "$@"
