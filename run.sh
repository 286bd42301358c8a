#!/usr/bin/env bash
# Builds the plug-in DLL and the stand-in host for Windows (build/win32) and
# looks books up through them under Wine, printing each book's fields and a
# summary of what became of every code.
#   ./run.sh            the bundled sample site, offline (sample-site/codes.txt)
#   ./run.sh CODE...    those codes, from the bookstore site itself: needs the
#                       network and a build that points at the site's real hosts
#   ./run.sh --help     this text
# The exit status is the stand-in host's (kuraloq.exe --help). Ctrl-C stops
# the lookup and every Wine program it started.
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
  -h | --help | -\?)
    sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"
    exit 0 ;;
  -*)
    echo "run.sh: unknown option $1 (./run.sh --help shows the usage)" >&2
    exit 2 ;;
esac
mkdir -p build

# shellcheck source=tools/phases.sh
. tools/phases.sh

phase "Installing what is missing (tools/install-deps.sh)"
tools/install-deps.sh

phase "Configuring build/win32"
quietly run-configure.log tools/configure.sh build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
grep -h 'configuring it anew' build/run-configure.log || true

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
# Ctrl-C stops the lookup: the Wine programs of the prefix (the stand-in host
# would go on looking up otherwise), or the emulated machine running them.
# The lookup runs in the background so that the trap runs at once.
lookup_pid=""
stop_lookup() {
  trap - INT TERM
  echo >&2
  echo "run.sh: Ctrl-C: stopping the lookup and the Wine programs it started" >&2
  [ -z "$lookup_pid" ] || kill "$lookup_pid" 2>/dev/null || true
  WINEPREFIX="$BK_WINEPREFIX" wineserver -k 2>/dev/null || true
  wait 2>/dev/null || true
  echo "run.sh: stopped before the lookup ended" >&2
  exit 130
}
trap stop_lookup INT TERM
# Where this kernel runs no 32-bit code, the lookup runs under Wine in an
# emulated machine (tools/vm-run.sh), as the tests do. --utf8: a terminal
# shows the host's characters either way; a pipe gets UTF-8, as Linux reads it.
if tools/wine-run.sh --check 2>/dev/null; then
  (tools/wine-run.sh --make-prefix && exec tools/wine-run.sh build/win32/host/kuraloq.exe --utf8 "$@") <&0 &
else
  echo "This machine cannot run 32-bit programs: the lookup runs under Wine in an emulated machine (slower; the first run on this machine also makes the Wine prefix, 5 to 10 minutes, which later runs copy)."
  tools/vm-run.sh sh -c 'tools/wine-run.sh --make-prefix && exec tools/wine-run.sh "$@"' wine-run \
    build/win32/host/kuraloq.exe --utf8 "$@" <&0 &
fi
lookup_pid=$!
status=0
wait "$lookup_pid" || status=$?
exit "$status"
