// Pages and data files built to hit slow paths, each run through every step
// the lookup takes for one book (dictionaries, option file, page parse,
// label lookup, result line) at two sizes a factor of 4 apart. The time per
// byte of page and data files must not grow with the size: after the
// benchmarks, the ratio of the two is printed for each shape (limit 1.5; the
// exit status is 1 when one reaches it). --quick: 64 KB against 256 KB,
// limit 3.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "book/book_steps.h"
#include "page/parse_product_page.h"
#include "record/record.h"
#include "record/result_line.h"
#include "testsupport/own_lookup.h"

namespace bk {
namespace {

using bench::Repeat;

constexpr char kImagePrefix[] = "https://img.bookstore.example/images/syoseki/ac/";
constexpr char kCode[] = "9784991234507";
constexpr std::string_view kCrLf = "\r\n";

// The files of one book's working folder; an empty text writes no file.
struct BookFiles {
  std::string page, authors, labels, options;
};

// Lines joined with CR LF, with the five lines at the end that are never
// scanned.
std::string PageOf(const std::vector<std::string>& lines) {
  std::string page;
  for (const std::string& line : lines) page.append(line).append(kCrLf);
  for (int i = 0; i < 5; ++i) page.append(kCrLf);
  return page;
}

std::string TitleLine(std::string_view title) { return "<p class=\"itemTitle\">" + std::string(title) + "</p>"; }

// A title line, then an author block whose credit line is `credits`.
std::string PageWithCredits(std::string_view credits) {
  return PageOf({TitleLine("T"), "<ul class=\"AuthorsName\">", "<li>", std::string(credits) + "</li>", "</ul>"});
}

// Credits "name／著" separated by full-width spaces.
std::string Credits(const std::vector<std::string>& names) {
  std::string block;
  for (const std::string& name : names) {
    if (!block.empty()) block += "\x81@";  // 　
    block += name + "\x81^\x92\x98";      // ／著
  }
  return block;
}

std::string Numbered(std::string_view prefix, std::size_t i) {
  return std::string(prefix) + std::to_string(100000 + i);
}

// A page where every line is a title line with a series cell.
std::string TitleLinesWithSeries(std::size_t size, std::string_view series) {
  const std::string line = "<p class=\"itemTitle\"><font size=\"2\">" + std::string(series) + "</font></p>";
  return PageOf(std::vector<std::string>(size / (line.size() + 2), line));
}

// Lines of (length - 1) bars, each ending in CR LF: a key of `length` bars
// matches each line all but its last byte.
std::string BarLines(std::size_t size, std::size_t length) {
  return Repeat(std::string(length - 1, '|') + "\r\n", size);
}

// The number of short credits in a page of `size` bytes.
std::size_t CreditCount(std::size_t size) { return size / 256; }

struct Shape {
  const char* name;
  BookFiles (*make)(std::size_t size);
};

const Shape kShapes[] = {
    // The title's word 2 is word 1 but for its last byte.
    {"TitleNearCopy",
     [](std::size_t size) {
       const std::string word(size / 2, 'a');
       return BookFiles{PageOf({TitleLine(word + " " + word.substr(1) + "b")}), "", "", ""};
     }},
    // Two long names, one all but a prefix of the other.
    {"CreditNearPrefix",
     [](std::size_t size) {
       const std::string name(size / 2, 'a');
       return BookFiles{PageWithCredits(Credits({name, name.substr(1) + "b"})), "", "", ""};
     }},
    // Publisher and label of bars against a label dictionary of bar lines.
    {"LabelBars",
     [](std::size_t size) {
       const std::string bars(size / 8, '|');
       const std::string page =
           PageOf({TitleLine("T"), "\x8fo\x94\xc5\x8e\xd0\x96\xbc", "<td>" + bars + "</td>",  // 出版社名
                   "", "<font size=\"1\">" + bars + "</font>"});
       return BookFiles{page, "", BarLines(size / 2, 2 * bars.size() + 3), ""};
     }},
    // Every line a title block whose series text joins the label.
    {"TitleBlocksModeOne",
     [](std::size_t size) { return BookFiles{TitleLinesWithSeries(size, "Series"), "", "", "VORNA3=1"}; }},
    {"TitleBlocksModeTwoKeyword",
     [](std::size_t size) {
       return BookFiles{TitleLinesWithSeries(size, "Series"), "", "", "VORNA3=2\r\nVORNA2=series"};
     }},
    // Many series lines against many keyword lines that never match.
    {"SeriesAgainstKeywords",
     [](std::size_t size) {
       std::string options;
       for (std::size_t i = 0; options.size() < size / 2; ++i) options += Numbered("VORNA2=kw", i) + "\r\n";
       return BookFiles{TitleLinesWithSeries(size / 2, "Series"), "", "", options};
     }},
    // One long keyword, all but its last character a long series text.
    {"LongKeyword",
     [](std::size_t size) {
       const std::string series(size / 2, 'a');
       const std::string page = PageOf({TitleLine("T"), "", "<font size=\"2\">" + series + "</font>"});
       return BookFiles{page, "", "", "VORNA2=" + std::string(size / 4, 'a') + "b"};
     }},
    // Category markers on every line against a long option file.
    {"CategoryMarkers",
     [](std::size_t size) {
       std::vector<std::string> lines{TitleLine("T")};
       for (std::size_t bytes = 0; bytes < size / 2; bytes += 6) lines.push_back("\x95\xaa\x97\xde");  // 分類
       return BookFiles{PageOf(lines), "", "", Repeat("VORNA1=0\r\n", size / 2) + "VORNA1=1"};
     }},
    // One long credit that sorts between many short ones.
    {"LongCreditAmongShort",
     [](std::size_t size) {
       std::vector<std::string> names{"m" + std::string(size / 2, 'x')};
       for (std::size_t i = 0; i < CreditCount(size); ++i) names.push_back(Numbered(i % 2 ? "a" : "z", i));
       return BookFiles{PageWithCredits(Credits(names)), "", "", ""};
     }},
    // Every key of the book starts with a prefix that fills the dictionary.
    {"AuthorPrefixEverywhere",
     [](std::size_t size) {
       std::vector<std::string> names;
       for (std::size_t i = 0; i < CreditCount(size); ++i) names.push_back(Numbered("ab", i));
       return BookFiles{PageWithCredits(Credits(names)), Repeat("|ab", size / 2), "", ""};
     }},
    // A name of bars against an author dictionary of bar lines.
    {"AuthorBars",
     [](std::size_t size) {
       const std::string bars(size / 4, '|');
       return BookFiles{PageWithCredits(Credits({bars})), BarLines(size / 2, bars.size() + 2), "", ""};
     }},
    // Keys found early, then a long rest without "|" CR LF.
    {"AuthorRestWithoutClose",
     [](std::size_t size) {
       std::vector<std::string> names;
       std::string authors;
       for (std::size_t i = 0; i < CreditCount(size); ++i) {
         names.push_back(Numbered("k", i));
         authors += "|" + names.back() + "|" + Numbered("n", i) + "|" + Numbered("r", i) + "|x\r\n";
       }
       authors += std::string(size / 2, 'z');
       return BookFiles{PageWithCredits(Credits(names)), authors, "", ""};
     }},
    // Every line a description marker: each collects the 25 lines after it.
    {"CommentMarkers",
     [](std::size_t size) {
       std::vector<std::string> lines{TitleLine("T")};
       for (std::size_t bytes = 0; bytes < size; bytes += 10) lines.push_back("\x83R\x83\x81\x83\x93\x83g");  // コメント
       return BookFiles{PageOf(lines), "", "", ""};
     }},
};

// One shape's files written into a folder of their own.
class Prepared {
 public:
  Prepared(const Shape& shape, std::size_t size)
      : dir_(bench::MakeFolder(std::string("bk_hostile_") + shape.name + "_" + std::to_string(size))) {
    const BookFiles files = shape.make(size);
    page_ = bench::WriteFile(dir_ / "Temp.html", files.page);
    WriteIfAny("AuthDB.dat", files.authors);
    WriteIfAny("LabelsDB.dat", files.labels);
    WriteIfAny("pelto.dat", files.options);
    bytes_ = files.page.size() + files.authors.size() + files.labels.size() + files.options.size();
  }
  Prepared(const Prepared&) = delete;
  Prepared& operator=(const Prepared&) = delete;
  ~Prepared() { std::filesystem::remove_all(dir_); }

  std::size_t bytes() const { return bytes_; }

  // The steps of the lookup run for one book, from this folder.
  void RunBook() const {
    test::OwnLookup own(dir_.string() + static_cast<char>(std::filesystem::path::preferred_separator));
    BeginBook(own.lookup, kCode);
    if (ParseProductPage(own.lookup, page_, kImagePrefix)) {
      CompleteBook(own.book, own.dictionaries.label);
      benchmark::DoNotOptimize(ResultLine(own.book));
    }
  }

 private:
  void WriteIfAny(const char* name, const std::string& text) const {
    if (!text.empty()) bench::WriteFile(dir_ / name, text);
  }

  std::filesystem::path dir_;
  std::string page_;
  std::size_t bytes_ = 0;
};

constexpr std::size_t kSmall = 256 << 10;
constexpr std::size_t kLarge = 1 << 20;
constexpr std::size_t kQuickSmall = 64 << 10;
constexpr std::size_t kQuickLarge = 256 << 10;

void BM_Hostile(benchmark::State& state, const Shape& shape) {
  const Prepared files(shape, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) files.RunBook();
  bench::Finish(state, files.bytes());
}

const bool kRegistered = [] {
  for (const Shape& shape : kShapes) {
    benchmark::RegisterBenchmark((std::string("BM_Hostile") + shape.name).c_str(), BM_Hostile, shape)
        ->Arg(kSmall)
        ->Arg(kLarge)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

// The ratio of each shape's time per byte at the large size to that at the
// small one, the two timed in turn round by round so that other load and the
// allocator's state weigh on both alike. False when a ratio reaches the
// limit.
bool PrintRatios(const bench::Mode& mode) {
  const double limit = mode.Limit(1.5);
  const int rounds = mode.Pick(7, 5);
  const std::size_t small_size = mode.Pick(kSmall, kQuickSmall), large_size = mode.Pick(kLarge, kQuickLarge);
  bool within = true;
  std::printf("each shape at %zu KB against %zu KB, fastest of %d rounds (limit %.1f)\n", large_size >> 10,
              small_size >> 10, rounds, limit);
  std::printf("%-28s %10s %10s %12s %12s %7s\n", "shape", "small ms", "large ms", "small ns/B",
              "large ns/B", "ratio");
  for (const Shape& shape : kShapes) {
    const Prepared small(shape, small_size), large(shape, large_size);
    small.RunBook();  // the first run of each pays for warming up
    large.RunBook();
    const auto [small_ms, large_ms] =
        bench::PairedFastest(rounds, [&] { small.RunBook(); }, [&] { large.RunBook(); });
    const double small_per_byte = small_ms * 1e6 / small.bytes();
    const double large_per_byte = large_ms * 1e6 / large.bytes();
    const double ratio = large_per_byte / small_per_byte;
    within = within && ratio < limit;
    std::printf("%-28s %10.2f %10.2f %12.2f %12.2f %7.2f%s\n", shape.name, small_ms, large_ms, small_per_byte,
                large_per_byte, ratio, bench::Verdict(ratio, limit));
  }
  return within;
}

}  // namespace
}  // namespace bk

int main(int argc, char** argv) { return bk::bench::RunBenchmarks(argc, argv, bk::PrintRatios); }
