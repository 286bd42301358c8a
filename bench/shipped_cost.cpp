// What the code costs as this build compiled it: the parse of the realistic
// product page (300 KB) and the dictionary work of one book with the 4.75 MB
// author dictionary, each the median of rounds. Built natively and for
// Windows; tools/bench-wine.sh runs both, the Windows one under Wine, and
// prints the ratios. Output: one line per figure, its name and milliseconds.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/dictionary_folder.h"
#include "bench/input_files.h"
#include "bench/product_page.h"
#include "bench/timed_rounds.h"
#include "page/parse_product_page.h"
#include "record/record.h"
#include "testsupport/own_lookup.h"

namespace bk::bench {
namespace {

constexpr int kRounds = 41;

// The median milliseconds of work over kRounds, after one round that warms
// caches and the allocator up.
template <class Work>
double MedianMilliseconds(Work&& work) {
  using Clock = std::chrono::steady_clock;
  work();
  std::vector<double> ms;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return Median(ms);
}

double PageParseMilliseconds() {
  const std::filesystem::path dir = MakeFolder("bk_shipped_cost_page");
  const std::string page = WriteFile(dir / "Temp.html", ProductPage(300 * 1024));
  test::OwnLookup own(dir.string() + static_cast<char>(std::filesystem::path::preferred_separator));
  const double ms = MedianMilliseconds([&] {
    own.book.Clear();
    ParseProductPage(own.lookup, page, kImagePrefix);
  });
  std::filesystem::remove_all(dir);
  return ms;
}

double DictionariesMilliseconds() {
  const DictionaryFolder folder(kAuthorLines);
  const ContributorList list = CreditsOfOneBook(folder);
  TBase book;
  Dictionaries dictionaries;
  return MedianMilliseconds([&] { DictionariesOfOneBook(folder, list, book, dictionaries); });
}

}  // namespace
}  // namespace bk::bench

int main() {
  std::printf("page_parse %.4f\n", bk::bench::PageParseMilliseconds());
  std::printf("dictionaries_per_book %.4f\n", bk::bench::DictionariesMilliseconds());
  return 0;
}
