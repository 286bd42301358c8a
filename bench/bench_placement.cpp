// Contributor placement must stay linear in the number of credits: the time
// per credit at 40,000 credits against 1,000 credits (limit 2), and the whole
// parse of a page whose author line credits 40,000 distinct people, with the
// most memory it holds at once per byte of the page (limit 20). The figures
// are printed after the benchmarks; the exit status is 1 when a figure
// reaches its limit. --quick: 10,000 credits against 1,000, limits doubled.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/peak_memory.h"
#include "contributors/author_dictionary.h"
#include "contributors/contributor_list.h"
#include "page/parse_product_page.h"
#include "record/record.h"
#include "testsupport/own_lookup.h"

namespace bk {
namespace {

using bench::Median;

constexpr std::size_t kFew = 1000;
constexpr std::size_t kMany = 40000;
constexpr std::size_t kQuickMany = 10000;

// Distinct names of 36 bytes that are no part of one another: a kanji name
// and a six-digit number in full-width digits.
std::string PersonName(std::size_t i) {
  std::string name = "\x8eR\x93" "c\x91\xbe\x98Y\x89\xd4\x8eq";  // 山田太郎花子
  std::string digits = std::to_string(1000000 + i).substr(1);
  for (char d : digits) name.append("\x82").push_back(static_cast<char>(0x4F + (d - '0')));  // ０-９
  return name.append("\x90\xe6\x90\xb6\x8d\xec\x95i\x8fW\x90\xac");  // 先生作品集成
}

ContributorList Credits(std::size_t count) {
  ContributorList list;
  for (std::size_t i = 0; i < count; ++i) list.Add("1" + PersonName(i));
  return list;
}

void Place(const ContributorList& list) {
  TBase book;
  AssignContributors(book, DictionaryText(), list, true, true, true, "");
  benchmark::DoNotOptimize(book[field::OtherContributors].data());
}

void BM_AssignContributors(benchmark::State& state) {
  const ContributorList list = Credits(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) Place(list);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AssignContributors)->Arg(kFew)->Arg(kMany)->Unit(benchmark::kMillisecond);

// A page whose one author line credits `count` people ("name／著", separated
// by ideographic spaces), with its title block.
std::string PageOfCredits(std::size_t count) {
  std::string page = "<html>\r\n<p class=\"itemTitle\">\x90\xaf\x82\xcc\x97\xb7</p>\r\n";  // 星の旅
  page += "<div>\r\n<ul class=\"AuthorsName\">\r\n<li>\r\n";
  for (std::size_t i = 0; i < count; ++i) {
    page.append(PersonName(i)).append("\x81^\x92\x98\x81@");  // ／著　
  }
  page += "\r\n</ul>\r\n";
  for (int i = 0; i < 6; ++i) page += "<div></div>\r\n";
  return page;
}

// The process's processor time, for the figures that come from single runs:
// the machine may be shared, and waiting for a processor is no cost of the
// placement.
double CpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The time per credit of `count` credits against kFew. Memory is kept by the
// allocator between placements (main), so the large placement, like the
// small one, runs on memory already mapped: the ratio then shows how the
// work grows, not what the system charges for handing out fresh pages, which
// the first placement of the process shows (first_ms).
bool PrintPlacementRatio(const bench::Mode& mode, std::size_t count, double first_ms) {
  const ContributorList few = Credits(kFew);
  const ContributorList many = Credits(count);
  const int few_repeats = static_cast<int>(count / kFew);
  const int rounds = mode.Pick(15, 7);
  const double limit = mode.Limit(2);
  const auto [few_ms, many_ms] = bench::PairedFastest(
      rounds, [&] { for (int i = 0; i < few_repeats; ++i) Place(few); }, [&] { Place(many); });
  const double few_us = 1000 * few_ms / few_repeats / kFew;
  const double many_us = 1000 * many_ms / count;
  const double ratio = many_us / few_us;
  std::printf("placement, time per credit, fastest of %d rounds: %zu credits %.3f us, "
              "%zu credits %.3f us, ratio %.2f (limit %.0f)%s\n",
              rounds, kFew, few_us, count, many_us, ratio, limit, bench::Verdict(ratio, limit));
  std::printf("first placement of %zu credits, on memory fresh from the system: %.1f ms (%.3f us per credit)\n",
              count, first_ms, 1000 * first_ms / count);
  return ratio < limit;
}

// The first placement of the process.
double FirstPlacementMilliseconds(std::size_t count) {
  const ContributorList many = Credits(count);
  const double start = CpuMilliseconds();
  Place(many);
  return CpuMilliseconds() - start;
}

// The whole parse of the page whose author line credits `count` people: its
// time, and the most memory it holds at once per byte of the page. False
// when that reaches the limit.
bool PrintPageFigures(const bench::Mode& mode, std::size_t count) {
  const std::filesystem::path dir = bench::MakeFolder("bk_bench_placement");
  const std::string page = PageOfCredits(count);
  const std::string path = bench::WriteFile(dir / "Temp.html", page);
  test::OwnLookup own(dir.string() + "/");
  std::vector<double> parse_ms;
  std::size_t placed = 0;
  for (int round = 0; round < 5; ++round) {
    own.book.Clear();
    const double start = CpuMilliseconds();
    ParseProductPage(own.lookup, path, "https://img.example/");
    parse_ms.push_back(CpuMilliseconds() - start);
    placed = own.book[field::OtherContributors].size();
  }
  std::printf("page of %zu bytes crediting %zu people (other contributors %zu bytes): whole parse "
              "%.1f ms processor time, median of 5 (first %.1f ms)\n",
              page.size(), count, placed, Median(parse_ms), parse_ms[0]);
  own.book.Clear();
  const std::size_t peak = bench::PeakBytesOf([&] { ParseProductPage(own.lookup, path, "https://img.example/"); });
  const double per_byte = static_cast<double>(peak) / page.size();
  const double limit = mode.Limit(20);
  std::printf("the same parse holds at most %.1f MB at once: %.1f bytes per byte of the page (limit %.0f)%s\n",
              peak / 1048576.0, per_byte, limit, bench::Verdict(per_byte, limit));
  own.book.Clear();
  std::filesystem::remove_all(dir);
  return per_byte < limit;
}

}  // namespace
}  // namespace bk

int main(int argc, char** argv) {
  bk::bench::KeepFreedMemory();
  const bk::bench::Mode mode = bk::bench::ModeOf(argc, argv);
  const std::size_t count = mode.Pick(bk::kMany, bk::kQuickMany);
  // Before the benchmarks, which leave memory with the allocator.
  const double first_ms = bk::FirstPlacementMilliseconds(count);
  bk::bench::RunRegisteredBenchmarks(&argc, argv, mode);
  const bool linear = bk::PrintPlacementRatio(mode, count, first_ms);
  const bool bounded = bk::PrintPageFigures(mode, count);
  return bk::bench::FinishBenchmarks(linear && bounded);
}
