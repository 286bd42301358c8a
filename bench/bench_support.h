// Helpers shared by the Google Benchmark programs: bytes per second, the
// quick and full modes, exit statuses; with the inputs and timed rounds that
// the plain programs share.
#pragma once

#include <benchmark/benchmark.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// Keeps freed memory with the allocator. Left to itself, glibc hands a block
// of more than 128 KB back to the system when it is freed and maps it again
// for the next round, one page fault per page: on a virtualised machine that
// made the 1 MB inputs' time per byte twice the small inputs' (text
// stripping 2.1, check-data 1.7), while the small inputs, served from memory
// glibc keeps, never pay it. A real run pays for its pages once at any size.
// 32 MB is the largest mmap threshold glibc takes on 64 bits.
inline void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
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
  KeepFreedMemory();
  const Mode mode = ModeOf(argc, argv);
  RunRegisteredBenchmarks(&argc, argv, mode);
  return FinishBenchmarks(figures(mode));
}

// The main of a program whose figures are its benchmarks' times per byte at
// each size (held to their limit by tools/bench-ratio.py).
inline int RunPerByteBenchmarks(int argc, char** argv) {
  KeepFreedMemory();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The mark printed after a figure that reaches its limit.
inline const char* Verdict(double figure, double limit) { return figure < limit ? "" : "  TOO HIGH"; }

}  // namespace bk::bench
