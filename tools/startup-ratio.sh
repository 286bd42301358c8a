#!/usr/bin/env bash
# The whole inspect-page process against cat of the same page, paired run by
# run: builds the optimised native inspector, writes a 300 KB product page and
# prints the median of the per-pair time ratios (target: at or below 1.5).
#   tools/startup-ratio.sh [PAIRS]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/configure.sh build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench -j"$(nproc)" --target inspect-page >/dev/null
exec python3 tools/startup_ratio.py build/bench/inspect/inspect-page sample-site/9784991234507.html "${1:-300}"
