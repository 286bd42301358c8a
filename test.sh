#!/usr/bin/env bash
# Builds everything and runs every test: the portable core natively under
# AddressSanitizer and UndefinedBehaviorSanitizer, the DLL, the stand-in host
# and the cross-built tests under Wine, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

jobs=$(nproc)
tools/configure.sh build/native -DBK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/native -j"$jobs"
ctest --test-dir build/native --output-on-failure -j"$jobs"

# Where the Windows tests run: under Wine on this machine where its kernel
# runs 32-bit programs, else in an emulated machine whose kernel does
# (tools/vm-run.sh), many times slower: every test's time limit is scaled by
# vm_time_scale there. BK_WINE_VM=force takes the emulated machine anyway;
# BK_WINE_SKIP=1 runs only the Windows tests that need no Wine, for a person
# who knows what that skips.
vm_time_scale=10
if [ "${BK_WINE_SKIP:-}" = 1 ]; then
  wine_path=skip
elif [ "${BK_WINE_VM:-}" = force ]; then
  wine_path=vm reason="BK_WINE_VM=force asks for it"
elif ! tools/wine-run.sh --check 2>/dev/null; then
  wine_path=vm reason="this kernel cannot run 32-bit programs"
else
  wine_path=native
fi
scale=1
[ "$wine_path" = vm ] && scale=$vm_time_scale
tools/configure.sh build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release \
  -DBK_TEST_TIME_SCALE="$scale" >/dev/null
cmake --build build/win32 -j"$jobs"

case "$wine_path" in
  native)
    echo "test.sh: the Windows tests run under Wine on this machine" >&2
    tools/wine-tests.sh ;;
  vm)
    echo "test.sh: the Windows tests run under Wine in an emulated machine (tools/vm-run.sh), since $reason: about 15 to 25 minutes, time limits times $scale" >&2
    status=0
    tools/vm-run.sh tools/wine-tests.sh || status=$?
    if [ "$status" -eq 77 ]; then
      echo "test.sh: FAILED: the emulated machine that runs the Windows tests here did not start (above: why). tools/install-vm.sh installs what it needs." >&2
      exit 1
    fi
    [ "$status" -eq 0 ] || exit "$status" ;;
  skip)
    echo "test.sh: BK_WINE_SKIP=1: the Windows tests that need Wine are built but NOT RUN; only those that need none run." >&2
    ctest --test-dir build/win32 --output-on-failure -j"$jobs" -L no-wine ;;
esac

CC=clang CXX=clang++ tools/configure.sh build/fuzz -DBK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j"$jobs"
ctest --test-dir build/fuzz --output-on-failure

# The benchmarks' short check: a slowdown of several times fails here.
tools/bench.sh --quick
