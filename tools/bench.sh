#!/usr/bin/env bash
# Builds the benchmarks (native, optimised), prints their figures and holds
# every figure printed with a limit to it: time per byte at each input size
# with the largest/smallest ratio (below 2), the dictionary work per book
# against a plain read of the same bytes (below 3), the one-line and
# short-lines pages' time per byte against the realistic page's (below 2),
# the contributor placement's time per credit at 40,000 against 1,000
# credits (below 2), check-data's figures, and the hostile pages and data
# files of bench_hostile at two sizes a factor of 4 apart (below 1.5), the
# run log's share of a 1,000-code lookup (below 5 %), the memory of reading
# the run log back, of logs and of hostile files of 25 MB (below 4 times the
# file plus 1 MB); and, where Wine runs,
# the 32-bit build's times against the native ones (tools/bench-wine.sh, no
# limit). Each program tells by its exit status whether it kept its limits
# and marks a figure that broke one "TOO HIGH"; figures printed as aims fail
# nothing.
# Exit status 1 when a limit broke; the last line names the benchmarks.
#
# --quick: the short check of the test command, a few seconds: the same
# figures of the dictionaries, the page parse, the placement, check-data and
# the hostile shapes, from smaller inputs and fewer rounds, each held to
# twice its limit, so that the noise of a shared machine passes and a
# regression of several times fails; and the run log reader's memory at
# 4 MB, held to its own limit (memory does not vary with the machine's load).
# --build-only (after --quick or alone): builds what that run would run, and
# runs nothing, so that a failed build is told apart from a broken limit.
set -euo pipefail
cd "$(dirname "$0")/.."
quick= build_only=
[ "${1:-}" = --quick ] && { quick=1; shift; }
[ "${1:-}" = --build-only ] && build_only=1
# The test command has installed everything before its short check.
[ -n "$quick" ] || tools/install-deps.sh
tools/configure.sh build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
figures=(bench_dictionaries bench_page bench_placement bench_check_data bench_hostile bench_run_log bench_log_reader)
per_byte=(bench_text bench_platform bench_title_credits)
[ -n "$quick" ] && per_byte=()
cmake --build build/bench -j"$(nproc)" --target "${per_byte[@]}" "${figures[@]}" >/dev/null
[ -z "$build_only" ] || exit 0

broken=()
# run NAME COMMAND...: prints the benchmark's name and output; NAME is
# counted as broken when the command fails.
run() {
  local name=$1
  shift
  echo "== $name"
  "$@" || broken+=("$name")
}
ratios() {
  build/bench/bench/"$1" --benchmark_format=json --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null | python3 tools/bench-ratio.py
}

for b in "${per_byte[@]}"; do
  run "$b" ratios "$b"
done
if [ -n "$quick" ]; then
  for b in bench_dictionaries bench_page bench_placement bench_check_data bench_hostile bench_log_reader; do
    run "$b" build/bench/bench/"$b" --quick
  done
else
  for b in bench_dictionaries bench_page bench_placement bench_check_data; do
    run "$b" build/bench/bench/"$b"
  done
  run bench_hostile build/bench/bench/bench_hostile --benchmark_filter='^$'
  run bench_run_log build/bench/bench/bench_run_log
  run bench_log_reader build/bench/bench/bench_log_reader
  # The shipped 32-bit build against the native one, where Wine runs (77:
  # it cannot here, and says so).
  echo "== shipped-cost (32-bit under Wine against native)"
  wine_status=0
  tools/bench-wine.sh || wine_status=$?
  [ "$wine_status" -eq 0 ] || [ "$wine_status" -eq 77 ] || broken+=(shipped-cost)
fi

if [ ${#broken[@]} -gt 0 ]; then
  echo "bench.sh: FAILED: a limit broke in ${broken[*]} (the figures marked TOO HIGH above)" >&2
  exit 1
fi
echo "bench.sh: every limit kept"
