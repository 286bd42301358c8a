#!/usr/bin/env bash
# Builds everything and runs every test, in four parts: the portable core
# natively under AddressSanitizer and UndefinedBehaviorSanitizer, the DLL, the
# stand-in host and the cross-built tests under Wine, a short fuzzing run, and
# the benchmarks' short check. Every part runs even when an earlier one
# failed; the exit status is non-zero when any part failed, and the last line
# names the parts that failed (a part whose build failed is named as not run).
set -uo pipefail
cd "$(dirname "$0")"
started=$SECONDS
if ! tools/install-deps.sh; then
  echo "test.sh: FAILED: installing what the tests need (tools/install-deps.sh, above); no part ran"
  exit 1
fi
jobs=$(nproc)

failed=()
summary=()
# part NAME BUILD RUN: runs the function BUILD, then RUN when the build
# succeeded; reports the part's outcome and time.
part() {
  local name=$1 build=$2 run=$3 from=$SECONDS outcome
  echo "test.sh: == $name"
  if ! "$build"; then
    outcome="NOT RUN: its build failed (above)"
    failed+=("$name (its build failed)")
  elif ! "$run"; then
    outcome="FAILED"
    failed+=("$name")
  else
    outcome="passed"
  fi
  summary+=("$name: $outcome ($((SECONDS - from)) s)")
  echo "test.sh: $name: $outcome ($((SECONDS - from)) s)"
}

build_native() {
  tools/configure.sh build/native -DBK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null &&
    cmake --build build/native -j"$jobs"
}
run_native() { ctest --test-dir build/native --output-on-failure -j"$jobs"; }

# Where the Windows tests run: under Wine on this machine where its kernel
# runs 32-bit programs, else in an emulated machine whose kernel does
# (tools/vm-run.sh), many times slower: every test's time limit is scaled by
# vm_time_scale there. BK_WINE_VM=force takes the emulated machine anyway;
# BK_WINE_SKIP=1 runs only the Windows tests that need no Wine, for a person
# who knows what that skips.
vm_time_scale=10
reason=""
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

build_windows() {
  tools/configure.sh build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release \
    -DBK_TEST_TIME_SCALE="$scale" >/dev/null &&
    cmake --build build/win32 -j"$jobs"
}
run_windows() {
  local status=0
  case "$wine_path" in
    native)
      echo "test.sh: the Windows tests run under Wine on this machine"
      tools/wine-tests.sh ;;
    vm)
      echo "test.sh: the Windows tests run under Wine in an emulated machine (tools/vm-run.sh), since $reason: 12 to 22 minutes on a quiet machine, two or three times that on a busy one; time limits times $scale"
      tools/vm-run.sh tools/wine-tests.sh || status=$?
      if [ "$status" -eq 77 ]; then
        echo "test.sh: the emulated machine that runs the Windows tests here did not start (above: why). tools/install-vm.sh installs what it needs."
      fi
      return "$status" ;;
    skip)
      echo "test.sh: BK_WINE_SKIP=1: the Windows tests that need Wine are built but NOT RUN; only those that need none run."
      ctest --test-dir build/win32 --output-on-failure -j"$jobs" -L no-wine ;;
  esac
}

build_fuzz() {
  CC=clang CXX=clang++ tools/configure.sh build/fuzz -DBK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build build/fuzz -j"$jobs"
}
run_fuzz() { ctest --test-dir build/fuzz --output-on-failure; }

# The benchmarks' short check: a slowdown of several times fails here.
build_bench() { tools/bench.sh --quick --build-only; }
run_bench() { tools/bench.sh --quick; }

part "native tests" build_native run_native
part "Windows tests" build_windows run_windows
part "fuzzers" build_fuzz run_fuzz
part "benchmark check" build_bench run_bench

for line in "${summary[@]}"; do echo "test.sh:   $line"; done
if [ ${#failed[@]} -gt 0 ]; then
  list=$(printf '%s, ' "${failed[@]}")
  echo "test.sh: FAILED after $((SECONDS - started)) s: ${list%, }"
  exit 1
fi
echo "test.sh: every part passed ($((SECONDS - started)) s)"
