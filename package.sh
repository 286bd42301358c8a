#!/usr/bin/env bash
# Builds the release package build/win32/booklookup-<version>-win32.zip: the
# plug-in DLL, inspect-page.exe, the Japanese guide as readme.txt and the
# sample data files (cmake/package.cmake says what goes in).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win32 --target bk_package_files -j"$(nproc)" >/dev/null
cd build/win32 && cpack >/dev/null && ls "$PWD"/booklookup-*-win32.zip
