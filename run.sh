#!/usr/bin/env bash
# Builds the plug-in DLL and the stand-in host for Windows (build/win32) and
# looks books up through them under Wine, printing each book's fields and a
# summary of what became of every code.
#   ./run.sh            the bundled sample site, offline (sample-site/codes.txt)
#   ./run.sh CODE...    those codes, from the bookstore site itself: needs the
#                       network and a build that points at the site's real hosts
# The exit status is the stand-in host's (kuraloq.exe --help).
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p build

phase() { printf '==> %s\n' "$*"; }
# Runs a command with its output in build/LOG, shown only when it fails.
quietly() {
  local log="build/$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "run.sh: that failed; the whole output is in $log" >&2
    exit 1
  fi
}

phase "Installing what is missing (tools/install-deps.sh)"
tools/install-deps.sh

phase "Configuring build/win32"
if [ -f build/win32/CMakeCache.txt ]; then
  quietly run-configure.log cmake build/win32
else
  quietly run-configure.log cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
    -DCMAKE_BUILD_TYPE=Release
fi

phase "Building the plug-in and the stand-in host"
quietly run-build.log cmake --build build/win32 --target bk_plugin kuraloq -j"$(nproc)"

export BK_WINEPREFIX="$PWD/build/win32/wineprefix"
win() { printf 'Z:%s' "$PWD/$1" | tr / '\\'; }
page_host=$(sed -n 's/^BK_PAGE_HOST:[A-Z]*=//p' build/win32/CMakeCache.txt)
placeholder=""
case "$page_host" in *.example | *.example/*) placeholder=1 ;; esac
rebuild="cmake build/win32 -DBK_PAGE_HOST=https://… -DBK_IMAGE_PREFIX=https://…/ -DBK_SITE_DOMAIN=…"

if [ $# -eq 0 ]; then
  work="build/win32/lookup-sample"
  mkdir -p "$work"
  phase "Looking up the books of sample-site/codes.txt, offline from the pages in sample-site/"
  set -- --pages "$(win sample-site)" "$(win build/win32/plugin/booklookup.dll)" "$(win "$work")" \
         --codes "$(win sample-site/codes.txt)"
else
  work="build/win32/lookup-codes"
  mkdir -p "$work"
  if [ -n "$placeholder" ]; then
    echo "Note: this build fetches pages from $page_host, a placeholder host where no page will"
    echo "be found. To look real codes up, point the build at the site's real hosts, then run again:"
    echo "  $rebuild"
  fi
  phase "Looking up $* on $page_host"
  set -- "$(win build/win32/plugin/booklookup.dll)" "$(win "$work")" "$@"
fi
# Where this kernel runs no 32-bit code, the lookup runs under Wine in an
# emulated machine (tools/vm-run.sh), as the tests do.
if tools/wine-run.sh --check 2>/dev/null; then
  tools/wine-run.sh build/win32/host/kuraloq.exe --utf8 "$@"
else
  echo "This machine cannot run 32-bit programs: the lookup runs under Wine in an emulated machine (slower; a first run also makes its Wine prefix, about 5 minutes)."
  tools/vm-run.sh tools/wine-run.sh build/win32/host/kuraloq.exe --utf8 "$@"
fi
