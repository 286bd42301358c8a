#!/usr/bin/env bash
# What the run log adds to a lookup of 1,000 codes with the sample pages:
# builds the optimised native benchmark and prints the log's share of the
# lookup's processor time (limit 5 %; exit status 1 at or above).
#   tools/log-ratio.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tools/configure.sh build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench -j2 --target bench_run_log >/dev/null
exec build/bench/bench/bench_run_log
