// Per book, the run reloads the three dictionaries and places the credited
// people through the author dictionary. With an AuthDB.dat of 100,000 lines
// (about 5 MB) that work must stay within 3x of the time it takes just to
// read the same bytes into memory. After the two benchmarks the "ratio" is
// printed from rounds that time both in turn; the exit status is 1 when it
// reaches its limit. --quick: 25,000 lines, limit 6.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "bench/bench_support.h"
#include "bench/dictionary_folder.h"
#include "contributors/contributor_list.h"
#include "record/record.h"

namespace bk {
namespace {

using bench::CreditsOfOneBook;
using bench::DictionariesOfOneBook;
using bench::kAuthorLines;
using Fixture = bench::DictionaryFolder;

constexpr int kQuickAuthorLines = 25000;

const Fixture& FixtureOf(int lines) {
  static std::map<int, Fixture> fixtures;
  return fixtures.try_emplace(lines, lines).first->second;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.string().c_str(), "rb");
  std::fseek(f, 0, SEEK_END);
  std::string bytes(static_cast<std::size_t>(std::ftell(f)), '\0');
  std::fseek(f, 0, SEEK_SET);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);
  return bytes;
}

// Only reading the three files into memory.
void ReadTheDictionaries(const Fixture& fixture) {
  for (const char* name : {"AuthDB.dat", "PubDB.dat", "LabelsDB.dat"}) {
    benchmark::DoNotOptimize(ReadBytes(fixture.dir / name));
  }
}

void BM_ReadDictionaryBytes(benchmark::State& state) {
  const Fixture& fixture = FixtureOf(kAuthorLines);
  for (auto _ : state) ReadTheDictionaries(fixture);
}
BENCHMARK(BM_ReadDictionaryBytes)->Unit(benchmark::kMillisecond);

void BM_DictionariesPerBook(benchmark::State& state) {
  const Fixture& fixture = FixtureOf(kAuthorLines);
  const ContributorList list = CreditsOfOneBook(fixture);
  TBase book;
  Dictionaries dictionaries;
  for (auto _ : state) {
    DictionariesOfOneBook(fixture, list, book, dictionaries);
    benchmark::DoNotOptimize(book[field::OtherContributors].data());
  }
}
BENCHMARK(BM_DictionariesPerBook)->Unit(benchmark::kMillisecond);

// The ratio from rounds that time both in turn; whether it is below its
// limit.
bool PrintRatio(const bench::Mode& mode) {
  const double limit = mode.Limit(3);
  const int rounds = mode.Pick(400, 100);
  const Fixture& fixture = FixtureOf(mode.Pick(kAuthorLines, kQuickAuthorLines));
  const ContributorList list = CreditsOfOneBook(fixture);
  TBase book;
  Dictionaries dictionaries;
  const auto [read_ms, book_ms] = bench::PairedFastest(
      rounds, [&] { ReadTheDictionaries(fixture); },
      [&] { DictionariesOfOneBook(fixture, list, book, dictionaries); });
  std::uintmax_t bytes = 0;
  for (const char* name : {"AuthDB.dat", "PubDB.dat", "LabelsDB.dat"}) {
    bytes += std::filesystem::file_size(fixture.dir / name);
  }
  const double ratio = book_ms / read_ms;
  std::printf("%ju bytes, fastest of %d rounds: per book %.3f ms, reading the bytes %.3f ms, "
              "ratio %.2f (limit %.0f)%s\n",
              bytes, rounds, book_ms, read_ms, ratio, limit, bench::Verdict(ratio, limit));
  return ratio < limit;
}

}  // namespace
}  // namespace bk

int main(int argc, char** argv) { return bk::bench::RunBenchmarks(argc, argv, bk::PrintRatio); }
