// Helpers shared by the Google Benchmark programs: bytes per second, the
// quick and full modes, exit statuses; with the inputs and timed rounds that
// the plain programs share.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "bench/input_files.h"
#include "bench/timed_rounds.h"

namespace bk::bench {

// Reports the throughput of the run over `bytes` bytes per iteration.
inline void Finish(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// How a benchmark program runs. In full (tools/bench.sh) it runs its
// registered benchmarks, then works its figures out. Quick (--quick, the
// short check of the test command) it works the same figures out only, on
// smaller inputs in fewer rounds, and holds each to twice its limit: noise on
// a shared machine cannot break that, a regression that makes a figure
// several times larger still does.
struct Mode {
  bool quick = false;

  template <class T>
  T Pick(T full, T quick_value) const {
    return quick ? quick_value : full;
  }
  double Limit(double limit) const { return quick ? 2 * limit : limit; }
};

// The mode the command line asks for.
inline Mode ModeOf(int argc, char** argv) {
  Mode mode;
  for (int i = 1; i < argc; ++i) mode.quick = mode.quick || std::string_view(argv[i]) == "--quick";
  return mode;
}

// Reads Google Benchmark's flags and runs the registered benchmarks, unless
// quick.
inline void RunRegisteredBenchmarks(int* argc, char** argv, const Mode& mode) {
  benchmark::Initialize(argc, argv);
  if (!mode.quick) benchmark::RunSpecifiedBenchmarks();
}

// The exit status: 0 when every limit was kept, 1 when not.
inline int FinishBenchmarks(bool kept) {
  benchmark::Shutdown();
  return kept ? 0 : 1;
}

// Runs the registered benchmarks, then works out the figures, which print
// each figure beside its limit and tell whether every limit was kept.
inline int RunBenchmarks(int argc, char** argv, bool (*figures)(const Mode&)) {
  const Mode mode = ModeOf(argc, argv);
  RunRegisteredBenchmarks(&argc, argv, mode);
  return FinishBenchmarks(figures(mode));
}

// The mark printed after a figure that reaches its limit.
inline const char* Verdict(double figure, double limit) { return figure < limit ? "" : "  TOO HIGH"; }

}  // namespace bk::bench
