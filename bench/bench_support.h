// Helpers shared by the benchmarks: inputs of a given size, bytes per second,
// and files in a working folder of their own.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bk::bench {

// unit repeated and cut to exactly size bytes.
inline std::string Repeat(std::string_view unit, std::size_t size) {
  std::string out;
  while (out.size() < size) out.append(unit);
  out.resize(size);
  return out;
}

// Reports the throughput of the run over `bytes` bytes per iteration.
inline void Finish(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The median of timings taken in rounds (upper median of an even count).
inline double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The milliseconds of first() and of second() in each round, timed in turn
// round by round, so that other load on the machine weighs on both alike.
template <class First, class Second>
std::pair<std::vector<double>, std::vector<double>> PairedTimes(int rounds, First&& first, Second&& second) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::vector<double> a, b;
  for (int round = 0; round < rounds; ++round) {
    const auto start = Clock::now();
    first();
    const auto between = Clock::now();
    second();
    const auto end = Clock::now();
    a.push_back(ms(between - start));
    b.push_back(ms(end - between));
  }
  return {a, b};
}

// The median milliseconds of first() and of second(), timed in turn.
template <class First, class Second>
std::pair<double, double> PairedMedians(int rounds, First&& first, Second&& second) {
  const auto [a, b] = PairedTimes(rounds, first, second);
  return {Median(a), Median(b)};
}

// The fastest milliseconds of first() and of second(), timed in turn: on a
// machine busy with other work, the fastest round is the one least slowed by
// it, so ratios of such times measure the code, not the load.
template <class First, class Second>
std::pair<double, double> PairedFastest(int rounds, First&& first, Second&& second) {
  const auto [a, b] = PairedTimes(rounds, first, second);
  return {*std::min_element(a.begin(), a.end()), *std::min_element(b.begin(), b.end())};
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

// A folder of the benchmark under the temporary folder, created.
inline std::filesystem::path MakeFolder(std::string_view name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / std::string(name);
  std::filesystem::create_directories(dir);
  return dir;
}

// Writes the bytes as they are; the path as a string.
inline std::string WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.string().c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path.string();
}

}  // namespace bk::bench
