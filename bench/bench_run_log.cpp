// What the run log costs a lookup of 1,000 codes: the host-free steps of
// every code (the page copied to Temp.html as the host's download leaves it,
// the dictionaries, the parse, the label and volume, the result line, the
// result file at the end) against the log's part of the same lookup (the
// clean-up of kept pages, one entry per code with its unread names from the
// code's record, the log's text written through its side file), each timed
// as a whole. The steps of the real run also wait for the host, so the share
// printed here is the most the log can add. Processor time (the machine may
// be shared, and waiting for a processor is no cost of the log), medians of
// the rounds; exit status 1 at 5 % or more.
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "book/book_steps.h"
#include "page/parse_product_page.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "record/record.h"
#include "record/result_line.h"
#include "runlog/kept_pages.h"
#include "runlog/log_file.h"
#include "runlog/notes.h"
#include "testsupport/own_lookup.h"

namespace bk {
namespace {

namespace fs = std::filesystem;

constexpr int kCodes = 1000;
constexpr int kRounds = 15;
constexpr double kLimit = 0.05;

struct Sample {
  std::string code;
  std::string page;  // path
};

std::vector<std::string> Codes(const std::vector<Sample>& samples) {
  std::vector<std::string> codes;
  for (int i = 0; i < kCodes; ++i) codes.push_back(samples[i % samples.size()].code);
  return codes;
}

// The lookup of kCodes codes, the sample books in turn; the records of the
// books found, as the run has them when it notes them in the log.
std::vector<TBase> LookUp(const std::string& work_dir, const std::vector<Sample>& samples,
                          const std::string& page_file) {
  test::OwnLookup own(work_dir);
  std::vector<TBase> books;
  std::vector<std::string> lines;
  for (int i = 0; i < kCodes; ++i) {
    const Sample& sample = samples[i % samples.size()];
    platform::CopyFileTo(sample.page, page_file);
    BeginBook(own.lookup, sample.code);
    if (!ParseProductPage(own.lookup, page_file, "https://img.example/")) continue;
    CompleteBook(own.book, own.dictionaries.label);
    lines.push_back(ResultLine(own.book));
    books.push_back(own.book);
  }
  WriteResultFile(work_dir + "result.txt", lines);
  return books;
}

// What the run does for its log in that lookup.
void Log(const std::string& work_dir, const std::vector<std::string>& codes, const std::vector<TBase>& books) {
  RemoveKeptPages(work_dir);
  RunLog log = StartRunLog("1.2.3", platform::Now(), work_dir + "result.txt", codes);
  for (std::size_t i = 0; i < books.size(); ++i) {
    log.codes[i].code = codes[i];
    NoteBook(log, log.codes[i], books[i], {books[i][field::Author1], books[i][field::Author2]});
  }
  EndRunLog(log, RunEnd::kAllLookedUp, "", static_cast<int>(books.size()));
  WriteRunLog(work_dir, log);
}

double CpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

template <class Step>
double Timed(Step&& step) {
  const double start = CpuMilliseconds();
  step();
  return CpuMilliseconds() - start;
}

int Run() {
  const fs::path source = BK_SOURCE_DIR;
  const fs::path dir = bench::MakeFolder("bk_bench_run_log");
  for (const char* data : {"AuthDB.dat", "PubDB.dat", "LabelsDB.dat", "pelto.dat"}) {
    fs::copy_file(source / "samples" / data, dir / data, fs::copy_options::overwrite_existing);
  }
  std::vector<Sample> samples;
  for (const auto& entry : fs::directory_iterator(source / "sample-site")) {
    if (entry.path().extension() == ".html") samples.push_back({entry.path().stem().string(), entry.path().string()});
  }
  const std::string work_dir = dir.string() + "/";
  const std::string page_file = work_dir + "Temp.html";
  const std::vector<std::string> codes = Codes(samples);
  std::vector<double> lookup_ms, log_ms;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<TBase> books;
    lookup_ms.push_back(Timed([&] { books = LookUp(work_dir, samples, page_file); }));
    log_ms.push_back(Timed([&] { Log(work_dir, codes, books); }));
  }
  const double lookup = bench::Median(lookup_ms);
  const double log = bench::Median(log_ms);
  const double share = log / lookup;
  std::printf("lookup of %d codes (the %zu sample pages in turn), processor time, medians of %d rounds: "
              "the lookup %.1f ms, the log's part %.2f ms, its share %.2f %% (limit %.0f %%)%s\n",
              kCodes, samples.size(), kRounds, lookup, log, 100 * share, 100 * kLimit,
              share >= kLimit ? "  TOO HIGH" : "");
  fs::remove_all(dir);
  return share < kLimit ? 0 : 1;
}

}  // namespace
}  // namespace bk

int main() { return bk::Run(); }
