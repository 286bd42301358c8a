// check-data on AuthDB.dat: the time to check a file of 100,000 lines
// (about 5 MB) against the time to read its bytes (the goal: within 5 times),
// and the time per byte at 25,000 and at 100,000 lines (the goal: the same;
// every text between bars goes through one index instead of a search of the
// whole file per key). The ratio is printed after the benchmarks, from rounds
// that time both in turn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "check-data/author_check.h"
#include "check-data/report.h"
#include "platform/files.h"

namespace bk {
namespace {

constexpr int kLines = 100000;

// A kanji of the rows 0x89-0x97, where every second byte is one.
std::string Kanji(std::mt19937& random) {
  int trail = 0x40 + static_cast<int>(random() % 0xBC);
  if (trail >= 0x7F) ++trail;
  return {static_cast<char>(0x89 + random() % 15), static_cast<char>(trail)};
}

// A reading in full-width katakana (or hiragana), and the same sounds as
// half-width katakana for a variant key.
struct Reading {
  std::string full;
  std::string key;
};

Reading MakeReading(std::mt19937& random, bool hiragana) {
  Reading reading;
  for (int n = 8 + static_cast<int>(random() % 6); n > 0; --n) {
    const int sound = static_cast<int>(random() % 45);
    reading.full += hiragana ? '\x82' : '\x83';
    reading.full += static_cast<char>((hiragana ? 0xA0 : 0x41) + 2 * sound % 0x3E);
    reading.key += static_cast<char>(0xB1 + sound);
  }
  return reading;
}

// A dictionary as users keep it: every name keyed by itself, a third also by
// its reading in half-width katakana on the line after; some readings in
// hiragana and some extra texts (notes, not problems).
std::string AuthorDictionary(int lines) {
  std::mt19937 random(7);
  std::string text;
  for (int line = 0; line < lines;) {
    std::string name;
    for (int n = 3 + static_cast<int>(random() % 4); n > 0; --n) name += Kanji(random);
    const Reading reading = MakeReading(random, random() % 50 == 0);
    const std::string extra = random() % 20 == 0 ? "\x8d\xec\x89\xc6" : "";  // 作家
    text += "|" + name + "|" + name + "|" + reading.full + "|" + extra + "|\r\n";
    ++line;
    if (line < lines && random() % 3 == 0) {
      text += "|" + reading.key + "|" + name + "|" + reading.full + "||\r\n";
      ++line;
    }
  }
  return text;
}

const std::string& FileOf(int lines) {
  static std::map<int, std::string> paths;
  auto [it, made] = paths.try_emplace(lines);
  if (made) {
    const std::filesystem::path dir = bench::MakeFolder("bk_bench_check_data");
    it->second = bench::WriteFile(dir / ("AuthDB" + std::to_string(lines) + ".dat"),
                                  AuthorDictionary(lines));
  }
  return it->second;
}

std::string Check(const std::string& path) {
  return check::FormatReport(check::CheckAuthorDictionary(platform::ReadWholeFile(path)));
}

void BM_ReadAuthorDictionary(benchmark::State& state) {
  const std::string& path = FileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(platform::ReadWholeFile(path));
  bench::Finish(state, std::filesystem::file_size(path));
}
BENCHMARK(BM_ReadAuthorDictionary)->Arg(kLines)->Unit(benchmark::kMillisecond);

void BM_CheckAuthorDictionary(benchmark::State& state) {
  const std::string& path = FileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Check(path));
  bench::Finish(state, std::filesystem::file_size(path));
}
BENCHMARK(BM_CheckAuthorDictionary)->Arg(kLines / 4)->Arg(kLines)->Unit(benchmark::kMillisecond);

// The ratio from rounds that time both in turn.
void PrintRatio() {
  const std::string& path = FileOf(kLines);
  std::size_t report = 0;
  const auto [read_ms, check_ms] = bench::PairedMedians(
      30, [&] { benchmark::DoNotOptimize(platform::ReadWholeFile(path)); },
      [&] { report = Check(path).size(); });
  std::printf(
      "AuthDB.dat of %d lines, %ju bytes (report %zu bytes), medians of 30 rounds: "
      "checking %.1f ms, reading the bytes %.2f ms, ratio %.1f (limit 5)\n",
      kLines, static_cast<std::uintmax_t>(std::filesystem::file_size(path)), report, check_ms,
      read_ms, check_ms / read_ms);
}

}  // namespace
}  // namespace bk

int main(int argc, char** argv) { return bk::bench::RunBenchmarks(argc, argv, bk::PrintRatio); }
