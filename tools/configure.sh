#!/usr/bin/env bash
# Configures one build folder of this repository, for ./run.sh, ./test.sh and
# ./package.sh:
#   configure.sh BUILD_DIR [CMAKE ARGS...]
# A build folder configured elsewhere (the clone was moved or copied) is
# configured anew, since CMake refuses a cache that names another folder.
# A toolchain file is passed only to a new build: an existing one keeps the
# toolchain it was made with, and CMake would warn that it is not used.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: configure.sh BUILD_DIR [CMAKE ARGS...]" >&2; exit 2; }
build="$PWD/$1"
shift
cache="$build/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qxF "CMAKE_CACHEFILE_DIR:INTERNAL=$build" "$cache"; then
  echo "configure.sh: ${build#"$PWD"/} was configured in $(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache"); configuring it anew here" >&2
  rm -rf "$cache" "$build/CMakeFiles"
fi
args=()
for arg in "$@"; do
  case "$arg" in -DCMAKE_TOOLCHAIN_FILE=*) [ -f "$cache" ] && continue ;; esac
  args+=("$arg")
done
exec cmake -S . -B "$build" "${args[@]}"
