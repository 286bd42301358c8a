#!/usr/bin/env bash
# What the shipped 32-bit code costs against the native build: builds
# shipped-cost natively (build/bench) and for Windows (build/win32), runs the
# Windows one under Wine (tools/wine-run.sh) and prints, for the realistic
# page's parse and one book's dictionary work, both times and the ratio of
# the 32-bit time to the native one. The ratios have no limit: they tell
# what the DLL costs. Exit status 77 where this machine cannot run 32-bit
# Windows programs.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! tools/wine-run.sh --check 2>/dev/null; then
  echo "bench-wine.sh: SKIPPED: this machine's kernel runs no 32-bit programs, so Wine cannot run the 32-bit build here (tools/vm-run.sh runs it in an emulated machine, whose timings are not those of a real 32-bit run)" >&2
  exit 77
fi
tools/configure.sh build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench -j"$(nproc)" --target shipped-cost >/dev/null
tools/configure.sh build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win32 -j"$(nproc)" --target shipped-cost >/dev/null

native=$(build/bench/bench/shipped-cost)
win32=$(BK_WINEPREFIX="$PWD/build/win32/wineprefix" tools/wine-run.sh --no-display build/win32/bench/shipped-cost.exe | tr -d '\r')
python3 - "$native" "$win32" <<'EOF'
import sys
native, win32 = (dict((name, float(ms)) for name, ms in (line.split() for line in text.splitlines()))
                 for text in sys.argv[1:])
print(f"{'figure':24} {'native ms':>10} {'32-bit ms':>10} {'ratio':>7}")
for name, ms in native.items():
    print(f"{name:24} {ms:10.3f} {win32[name]:10.3f} {win32[name] / ms:7.2f}")
EOF
