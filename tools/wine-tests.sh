#!/usr/bin/env bash
# Runs every test of the Windows build (build/win32) under Wine, after making
# the build's Wine prefix, so that the tests CTest starts in parallel find it
# ready. ./test.sh runs it directly where Wine runs, and through
# tools/vm-run.sh (one boot for all the tests) where it does not.
#   wine-tests.sh [CTEST ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
BK_WINEPREFIX="$PWD/build/win32/wineprefix" tools/wine-run.sh wineboot -i >/dev/null 2>&1 || true
exec ctest --test-dir build/win32 --output-on-failure -j"$(nproc)" "$@"
