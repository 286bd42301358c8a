// Parsing one product page. A realistic 300 KB page (scripts, navigation,
// the item block with a 60-name author block, a long description, related
// items with cover images) is timed against a single memchr pass over the
// same bytes; a 5 MB page that is one line and a page of 100,000 short lines
// must cost no more per byte than the 300 KB page, within a factor of 2. The
// figures are printed after the benchmarks; the exit status is 1 when a limit
// is reached. The realistic page's own time has only aims. --quick: a 1 MB
// one-line page and 20,000 short lines, limits 4.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_support.h"
#include "bench/product_page.h"
#include "page/parse_product_page.h"
#include "platform/files.h"
#include "record/record.h"
#include "testsupport/own_lookup.h"

namespace bk {
namespace {

using bench::kImagePrefix;
using bench::Median;
using bench::OneLinePage;
using bench::ProductPage;
using bench::ShortLinesPage;

// The three pages as files in a folder of their own, removed with them: the
// one-line page of about `one_line_size` bytes and the page of `short_lines`
// lines.
struct Pages {
  std::filesystem::path dir;
  std::string realistic, one_line, short_lines;
  std::size_t realistic_bytes = 0, one_line_bytes = 0, short_lines_bytes = 0;
  std::string realistic_text;

  Pages(std::size_t one_line_size, int short_lines_count)
      : dir(bench::MakeFolder("bk_bench_page_" + std::to_string(one_line_size))) {
    realistic_text = ProductPage(300 * 1024);
    realistic = bench::WriteFile(dir / "Temp.html", realistic_text);
    realistic_bytes = realistic_text.size();
    const std::string one_line_text = OneLinePage(one_line_size);
    one_line = bench::WriteFile(dir / "OneLine.html", one_line_text);
    one_line_bytes = one_line_text.size();
    const std::string short_lines_text = ShortLinesPage(short_lines_count);
    short_lines = bench::WriteFile(dir / "ShortLines.html", short_lines_text);
    short_lines_bytes = short_lines_text.size();
  }
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;
  ~Pages() { std::filesystem::remove_all(dir); }
};

// The pages of the registered benchmarks and of the full figures, and the
// smaller ones of the quick figures.
const Pages& ThePages(const bench::Mode& mode = {}) {
  static std::map<bool, Pages> pages;
  return pages
      .try_emplace(mode.quick, mode.Pick<std::size_t>(5 * 1024 * 1024, 1024 * 1024), mode.Pick(100000, 20000))
      .first->second;
}

// In the page's own folder, as the run parses the page in its working folder.
bool ParseOnce(const std::string& path) {
  test::OwnLookup own(std::filesystem::path(path).parent_path().string() +
                      static_cast<char>(std::filesystem::path::preferred_separator));
  return ParseProductPage(own.lookup, path, kImagePrefix).has_value();
}

std::size_t MemchrPass(const std::string& bytes) {
  // A byte the page does not hold, so the pass runs to the end.
  const void* hit = std::memchr(bytes.data(), '\0', bytes.size());
  benchmark::DoNotOptimize(hit);
  return bytes.size();
}

void Run(benchmark::State& state, const std::string& path, std::size_t bytes) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseOnce(path));
  bench::Finish(state, bytes);
}

void BM_ParseRealisticPage(benchmark::State& state) {
  Run(state, ThePages().realistic, ThePages().realistic_bytes);
}
void BM_MemchrRealisticPage(benchmark::State& state) {
  const std::string& text = ThePages().realistic_text;
  for (auto _ : state) benchmark::DoNotOptimize(MemchrPass(text));
  bench::Finish(state, text.size());
}
void BM_ParseOneLinePage(benchmark::State& state) {
  Run(state, ThePages().one_line, ThePages().one_line_bytes);
}
void BM_ParseShortLinesPage(benchmark::State& state) {
  Run(state, ThePages().short_lines, ThePages().short_lines_bytes);
}

BENCHMARK(BM_ParseRealisticPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemchrRealisticPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseOneLinePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseShortLinesPage)->Unit(benchmark::kMillisecond);

double Microseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Medians of rounds that time everything in turn, so that other load on the
// machine weighs on all alike. The realistic page's figures are aims; the
// per-byte ratios of the other two pages are limits: whether both are kept.
bool PrintFigures(const bench::Mode& mode) {
  constexpr double kAimMicroseconds = 300;
  constexpr double kAimScans = 20;
  const double limit = mode.Limit(2);
  const Pages& pages = ThePages(mode);
  std::vector<double> parse, scan, read, one_line, short_lines;
  for (int round = 0; round < mode.Pick(41, 11); ++round) {
    parse.push_back(Microseconds([&] { ParseOnce(pages.realistic); }));
    scan.push_back(Microseconds([&] {
      for (int k = 0; k < 100; ++k) MemchrPass(pages.realistic_text);
    }) / 100);
    read.push_back(Microseconds([&] { benchmark::DoNotOptimize(platform::ReadWholeFile(pages.realistic)); }));
    one_line.push_back(Microseconds([&] { ParseOnce(pages.one_line); }));
    short_lines.push_back(Microseconds([&] { ParseOnce(pages.short_lines); }));
  }
  const double parse_us = Median(parse);
  const double per_byte = parse_us / pages.realistic_bytes;
  const double one_line_ratio = Median(one_line) / pages.one_line_bytes / per_byte;
  const double short_lines_ratio = Median(short_lines) / pages.short_lines_bytes / per_byte;
  std::printf("realistic page: %zu bytes, parse %.1f us (aim below %.0f us), memchr pass %.2f us, ratio %.1f "
              "(aim below %.0f); reading the file alone %.1f us\n",
              pages.realistic_bytes, parse_us, kAimMicroseconds, Median(scan), parse_us / Median(scan), kAimScans,
              Median(read));
  std::printf("one-line page: %zu bytes, %.0f us, per byte %.2f x the realistic page (limit %.0f)%s\n",
              pages.one_line_bytes, Median(one_line), one_line_ratio, limit, bench::Verdict(one_line_ratio, limit));
  std::printf("short-lines page: %zu bytes, %.0f us, per byte %.2f x the realistic page (limit %.0f)%s\n",
              pages.short_lines_bytes, Median(short_lines), short_lines_ratio, limit,
              bench::Verdict(short_lines_ratio, limit));
  return one_line_ratio < limit && short_lines_ratio < limit;
}

}  // namespace
}  // namespace bk

int main(int argc, char** argv) {
  // For profiling one page at a time: the pages as files, nothing timed.
  if (argc == 3 && std::string_view(argv[1]) == "--write-pages") {
    const bk::Pages& pages = bk::ThePages();
    for (const std::string* page : {&pages.realistic, &pages.one_line, &pages.short_lines}) {
      std::filesystem::copy_file(*page, std::filesystem::path(argv[2]) / std::filesystem::path(*page).filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return 0;
  }
  return bk::bench::RunBenchmarks(argc, argv, bk::PrintFigures);
}
