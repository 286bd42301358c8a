#!/usr/bin/env bash
# Builds everything and runs every test: the portable core natively under
# AddressSanitizer and UndefinedBehaviorSanitizer, the DLL, the stand-in host
# and the cross-built tests under Wine, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

jobs=$(nproc)
cmake -S . -B build/native -DBK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/native -j"$jobs"
ctest --test-dir build/native --output-on-failure -j"$jobs"

cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win32 -j"$jobs"

# Where Wine cannot run the Windows tests: those that need none.
no_wine_only() {
  echo "test.sh: $1; the Windows tests that need Wine are built but NOT RUN, only those that need no Wine run." >&2
  ctest --test-dir build/win32 --output-on-failure -j"$jobs" -L no-wine
}
if tools/wine-run.sh --check 2>/dev/null; then
  tools/wine-tests.sh
elif [ "${BK_WINE_VM:-0}" = 1 ] && tools/vm-run.sh --check; then
  # This kernel runs no 32-bit code: one emulated machine runs them all.
  echo "test.sh: this kernel cannot run 32-bit programs; the Windows tests run under Wine in an emulated machine (tools/vm-run.sh, 10 to 25 minutes)" >&2
  status=0
  tools/vm-run.sh tools/wine-tests.sh || status=$?
  if [ "$status" -eq 77 ]; then
    no_wine_only "the emulated machine did not start"
  elif [ "$status" -ne 0 ]; then
    exit "$status"
  fi
else
  tools/wine-run.sh --check || true
  no_wine_only "this machine cannot run them (BK_WINE_VM=1 ./test.sh runs them in an emulated machine)"
fi

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DBK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j"$jobs"
ctest --test-dir build/fuzz --output-on-failure
