// check-data on working folders shaped like users' files and like hostile
// ones. For each shape, after the benchmarks: the time per byte at 4 MB
// against that at 256 KB (limit 1.5: every shape linear in the size of the
// files) and the most memory held per byte of the files (limit 20), and for
// the dictionary of 100,000 lines users keep, the time to check it against
// the time to read it and convert its text to UTF-8 once (limit 5). The
// exit status is 1 when a figure reaches its limit. --quick: 1 MB against
// 256 KB, fewer rounds, every limit doubled.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_support.h"
#include "bench/peak_memory.h"
#include "check-data/check_work_dir.h"
#include "platform/files.h"
#include "text/utf8.h"

namespace bk {
namespace {

using bench::Repeat;

// A kanji of the rows 0x89-0x97, where every second byte is one.
std::string Kanji(std::mt19937& random) {
  int trail = 0x40 + static_cast<int>(random() % 0xBC);
  if (trail >= 0x7F) ++trail;
  return {static_cast<char>(0x89 + random() % 15), static_cast<char>(trail)};
}

std::string KanjiName(std::mt19937& random) {
  std::string name;
  for (int n = 3 + static_cast<int>(random() % 4); n > 0; --n) name += Kanji(random);
  return name;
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

// Lines made by line(random, index) until the text holds size bytes.
template <class Line>
std::string LinesOf(std::size_t size, Line&& line) {
  std::mt19937 random(7);
  std::string text;
  for (std::size_t i = 0; text.size() < size; ++i) text += line(random, i) + "\r\n";
  return text;
}

// A dictionary as users keep it: every name keyed by itself, a third also by
// its reading in half-width katakana on the line after; some readings in
// hiragana and some extra texts.
std::string UsersAuthors(std::size_t size) {
  return LinesOf(size, [](std::mt19937& random, std::size_t) {
    const std::string name = KanjiName(random);
    const Reading reading = MakeReading(random, random() % 50 == 0);
    const std::string extra = random() % 20 == 0 ? "\x8d\xec\x89\xc6" : "";  // 作家
    std::string line = "|" + name + "|" + name + "|" + reading.full + "|" + extra + "|";
    if (random() % 3 == 0) line += "\r\n|" + reading.key + "|" + name + "|" + reading.full + "||";
    return line;
  });
}

// "|" + the texts joined by "|" + "|".
std::string Columns(std::size_t count, std::string_view prefix, std::size_t first = 0) {
  std::string line = "|";
  for (std::size_t i = 0; i < count; ++i) line += std::string(prefix) + std::to_string(first + i) + "|";
  return line;
}

// The files of a working folder.
struct WorkFiles {
  std::string authors, publishers, labels;
};

struct Shape {
  const char* name;
  WorkFiles (*make)(std::size_t size);
};

const Shape kShapes[] = {
    {"UsersDictionary", [](std::size_t size) { return WorkFiles{UsersAuthors(size), "", ""}; }},
    // Every reading in hiragana: a column in key form on every line.
    {"HiraganaReadings",
     [](std::size_t size) {
       return WorkFiles{LinesOf(size,
                                [](std::mt19937& random, std::size_t) {
                                  const std::string name = KanjiName(random);
                                  return "|" + name + "|" + name + "|" + MakeReading(random, true).full + "||";
                                }),
                        "", ""};
     }},
    // Keyed by the reading only: every name is in key form without a key
    // line of its own.
    {"NamesWithoutKeyLine",
     [](std::size_t size) {
       return WorkFiles{LinesOf(size,
                                [](std::mt19937& random, std::size_t) {
                                  const Reading reading = MakeReading(random, false);
                                  return "|" + reading.key + "|" + KanjiName(random) + "|" + reading.full + "||";
                                }),
                        "", ""};
     }},
    // A first line that holds every later key between bars.
    {"FirstLineCapturesKeys",
     [](std::size_t size) {
       const std::size_t keys = size / 40;
       std::string text = Columns(keys, "k") + "\r\n";
       for (std::size_t i = 0; text.size() < size; ++i) {
         text += "|k" + std::to_string(i % keys) + "|n" + std::to_string(i) + "|r||\r\n";
       }
       return WorkFiles{text, "", ""};
     }},
    // Every prefix, and every publisher and label, stands first in one long
    // line before its own entry.
    {"EntriesShadowedFromLongLine",
     [](std::size_t size) {
       const std::size_t count = size / 40;
       std::string publishers = Columns(count, "", 100000) + "\r\n";
       std::string labels = "|";
       for (std::size_t i = 0; i < count; ++i) labels += "P|L" + std::to_string(i) + "|";
       labels += "\r\n";
       for (std::size_t i = 0; i < count; ++i) {
         publishers += "|" + std::to_string(100000 + i) + "|\x8fo\x94\xc5\x8e\xd0\r\n";  // 出版社
         labels += "|P|L" + std::to_string(i) + "|S\r\n";
       }
       return WorkFiles{"", publishers, labels};
     }},
    // One line of many columns in key form, each one a finding.
    {"ManyFlaggedColumnsOneLine", [](std::size_t size) { return WorkFiles{Columns(size / 8, "c"), "", ""}; }},
    // One line of bytes that are no character.
    {"InvalidBytesOneLine", [](std::size_t size) { return WorkFiles{"|" + std::string(size, '\xFD'), "", ""}; }},
    // A first byte of a two-byte character before a space, over and over.
    {"LoneFirstBytesPublisher", [](std::size_t size) { return WorkFiles{"", "|12|" + Repeat("\x81 ", size), ""}; }},
};

// One shape's files in a folder of their own.
class Prepared {
 public:
  Prepared(const Shape& shape, std::size_t size)
      : dir_(bench::MakeFolder(std::string("bk_check_data_") + shape.name + "_" + std::to_string(size))) {
    const WorkFiles files = shape.make(size);
    WriteIfAny("AuthDB.dat", files.authors);
    WriteIfAny("PubDB.dat", files.publishers);
    WriteIfAny("LabelsDB.dat", files.labels);
    bytes_ = files.authors.size() + files.publishers.size() + files.labels.size();
  }
  Prepared(const Prepared&) = delete;
  Prepared& operator=(const Prepared&) = delete;
  ~Prepared() { std::filesystem::remove_all(dir_); }

  std::size_t bytes() const { return bytes_; }
  std::string dir() const { return dir_.string() + "/"; }

  // The whole check of the folder, as check-data runs it by default.
  std::size_t Check() const {
    return check::CheckWorkDir(dir(), check::CheckOptions{}).text.size();
  }

 private:
  void WriteIfAny(const char* name, const std::string& text) const {
    if (!text.empty()) bench::WriteFile(dir_ / name, text);
  }

  std::filesystem::path dir_;
  std::size_t bytes_ = 0;
};

constexpr std::size_t kSmall = 256 << 10;
constexpr std::size_t kLarge = 4 << 20;
constexpr std::size_t kQuickLarge = 1 << 20;

void BM_CheckData(benchmark::State& state, const Shape& shape) {
  const Prepared files(shape, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(files.Check());
  bench::Finish(state, files.bytes());
}

const bool kRegistered = [] {
  for (const Shape& shape : kShapes) {
    benchmark::RegisterBenchmark((std::string("BM_CheckData") + shape.name).c_str(), BM_CheckData, shape)
        ->Arg(kSmall)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

// Per shape: the time per byte at the large size against the small one, the
// fastest of rounds that time the two in turn, and the most memory held per
// byte of the files at the large size.
bool PrintRatios(const bench::Mode& mode) {
  const double kTimeLimit = mode.Limit(1.5);
  const double kMemoryLimit = mode.Limit(20);
  const int kRounds = mode.Pick(5, 3);
  const std::size_t large_size = mode.Pick(kLarge, kQuickLarge);
  bool within = true;
  std::printf("check-data at %zu KB against %zu KB (time per byte: limit %.1f; memory per byte: limit %.0f)\n",
              large_size >> 10, kSmall >> 10, kTimeLimit, kMemoryLimit);
  std::printf("%-28s %10s %10s %12s %12s %7s %12s %9s\n", "shape", "small ms", "large ms", "small ns/B",
              "large ns/B", "ratio", "peak MB", "per byte");
  for (const Shape& shape : kShapes) {
    const Prepared small(shape, kSmall), large(shape, large_size);
    const std::size_t peak = bench::PeakBytesOf([&] { large.Check(); });
    small.Check();  // the first run of the small size pays for warming up
    const auto [small_ms, large_ms] =
        bench::PairedFastest(kRounds, [&] { small.Check(); }, [&] { large.Check(); });
    const double small_per_byte = small_ms * 1e6 / small.bytes();
    const double large_per_byte = large_ms * 1e6 / large.bytes();
    const double ratio = large_per_byte / small_per_byte;
    const double memory = static_cast<double>(peak) / large.bytes();
    const bool ok = ratio < kTimeLimit && memory < kMemoryLimit;
    within = within && ok;
    std::printf("%-28s %10.1f %10.1f %12.1f %12.1f %7.2f %12.1f %9.1f%s\n", shape.name, small_ms, large_ms,
                small_per_byte, large_per_byte, ratio, peak / 1048576.0, memory, ok ? "" : "  TOO HIGH");
  }
  // The dictionary users keep, against reading its bytes and converting its
  // text once: the check looks at every character too, and then hashes every
  // column and tests its key form, so it is held to a few such passes, not to
  // a bare read.
  const double kPassesLimit = mode.Limit(5);
  const Prepared users(kShapes[0], large_size);
  const std::string path = users.dir() + "AuthDB.dat";
  const auto [pass_ms, check_ms] = bench::PairedFastest(
      mode.Pick(10, 3), [&] { benchmark::DoNotOptimize(AnsiToUtf8(platform::ReadWholeFile(path))); }, [&] { users.Check(); });
  const double passes = check_ms / pass_ms;
  within = within && passes < kPassesLimit;
  std::printf("users' AuthDB.dat of %zu bytes, fastest of %d rounds: checking the folder %.1f ms, reading and "
              "converting the text %.1f ms, ratio %.1f (limit %.0f)%s\n",
              users.bytes(), mode.Pick(10, 3), check_ms, pass_ms, passes, kPassesLimit, passes < kPassesLimit ? "" : "  TOO HIGH");
  return within;
}

}  // namespace
}  // namespace bk

int main(int argc, char** argv) { return bk::bench::RunBenchmarks(argc, argv, bk::PrintRatios); }
