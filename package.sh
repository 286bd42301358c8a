#!/usr/bin/env bash
# Builds the release package build/win32/booklookup-<version>-win32.zip: the
# plug-in DLL, inspect-page.exe, check-data.exe, the guides as readme.txt
# (Japanese) and readme-en.txt (English) and the sample data files
# (cmake/package.cmake says what goes in). Prints one line per phase; when a
# phase fails, its last lines are shown and the whole output is in
# build/package-<phase>.log.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p build

# shellcheck source=tools/phases.sh
. tools/phases.sh

phase "Installing what is missing (tools/install-deps.sh)"
tools/install-deps.sh
phase "Configuring build/win32"
quietly package-configure.log tools/configure.sh build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
  -DCMAKE_BUILD_TYPE=Release
grep -h 'configuring it anew' build/package-configure.log || true
phase "Building the DLL, the tools and the guides (a few minutes the first time)"
quietly package-build.log cmake --build build/win32 --target bk_package_files -j"$(nproc)"
phase "Packing the zip"
quietly package-pack.log sh -c 'cd build/win32 && cpack'
ls "$PWD"/build/win32/booklookup-*-win32.zip
