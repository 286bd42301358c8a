#!/usr/bin/env bash
# Builds the benchmarks (native, optimised) and prints their figures: time per
# byte at each input size with the largest/smallest ratio (must stay below 2),
# the dictionary reload against a plain read of the same bytes (below 3), the
# page parse against one memchr pass, the contributor placement's time per
# credit at 40,000 against 1,000 credits (below 2), check-data on a
# 100,000-line AuthDB.dat against reading the file, and the hostile pages and
# data files of bench_hostile at two sizes a factor of 4 apart (below 1.5),
# and the run log's share of a 1,000-code lookup (below 5 %).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
benches=(bench_text bench_platform bench_title_credits bench_dictionaries bench_page bench_placement
         bench_check_data bench_hostile bench_run_log)
cmake --build build/bench -j"$(nproc)" --target "${benches[@]}" >/dev/null
status=0
for b in bench_text bench_platform bench_title_credits; do
  echo "== $b"
  build/bench/bench/$b --benchmark_format=json --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null | python3 tools/bench-ratio.py || status=1
done
for b in bench_dictionaries bench_page bench_check_data; do
  echo "== $b"
  build/bench/bench/$b 2>/dev/null | tail -n 12
done
echo "== bench_placement"
build/bench/bench/bench_placement 2>/dev/null | tail -n 5 || status=1
echo "== bench_hostile"
build/bench/bench/bench_hostile --benchmark_filter='^$' 2>/dev/null || status=1
echo "== bench_run_log"
build/bench/bench/bench_run_log || status=1
exit $status
