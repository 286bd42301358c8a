// What the run log costs a lookup of 1,000 codes: the host-free steps of
// every code (the page copied to Temp.html as the host's download leaves it,
// the dictionaries, the parse, the label and volume, the result line, the
// result file at the end), with and without the log's part (the clean-up of
// kept pages, one entry per code with its unread names, the log's text
// written through its side file). The steps of the real run also wait for
// the host, so the share printed here is the most the log can add. Paired
// rounds of processor time (the machine may be shared, and waiting for a
// processor is no cost of the log), the arms taking turns at going first;
// the median of the rounds' shares; exit status 1 at 5 % or more.
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "book/book_steps.h"
#include "contributors/author_dictionary.h"
#include "contributors/label_dictionary.h"
#include "page/parse_product_page.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "record/record.h"
#include "record/result_line.h"
#include "record/run_state.h"
#include "runlog/kept_pages.h"
#include "runlog/log_file.h"
#include "runlog/notes.h"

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

// The lookup of kCodes codes, the sample books in turn; with_log adds what
// the run does for its log.
void LookUp(const std::vector<Sample>& samples, const std::string& page_file, bool with_log) {
  RunLog log;
  std::vector<std::string> codes;
  for (int i = 0; i < kCodes; ++i) codes.push_back(samples[i % samples.size()].code);
  if (with_log) {
    RemoveKeptPages(WorkDir);
    log = StartRunLog("1.2.3", platform::Now(), WorkDir + "result.txt", codes);
  }
  std::vector<std::string> lines;
  for (int i = 0; i < kCodes; ++i) {
    const Sample& sample = samples[i % samples.size()];
    platform::CopyFileTo(sample.page, page_file);
    BeginBook(sample.code);
    if (!ParseProductPage(page_file, "https://img.example/")) continue;
    CompleteBook();
    lines.push_back(ResultLine(Book));
    if (with_log) {
      log.codes[i].code = sample.code;
      NoteBook(log, log.codes[i], Book);
    }
  }
  WriteResultFile(WorkDir + "result.txt", lines);
  if (with_log) {
    EndRunLog(log, RunEnd::kAllLookedUp, "", static_cast<int>(lines.size()));
    WriteRunLog(WorkDir, log);
  }
  FreeAuthorDictionary();
  FreeLabelDictionary();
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
  WorkDir = dir.string() + "/";
  const std::string page_file = WorkDir + "Temp.html";
  std::vector<double> without, with;
  for (int round = 0; round < kRounds; ++round) {
    const auto time_without = [&] { without.push_back(Timed([&] { LookUp(samples, page_file, false); })); };
    const auto time_with = [&] { with.push_back(Timed([&] { LookUp(samples, page_file, true); })); };
    if (round % 2 == 0) {
      time_without();
      time_with();
    } else {
      time_with();
      time_without();
    }
  }
  std::vector<double> shares;
  for (int round = 0; round < kRounds; ++round) shares.push_back(with[round] / without[round] - 1);
  const double without_ms = bench::Median(without);
  const double with_ms = bench::Median(with);
  const double share = bench::Median(shares);
  std::printf("lookup of %d codes (the %zu sample pages in turn), processor time, medians of %d paired rounds: "
              "without the log %.1f ms, with it %.1f ms; the log's share, median of the rounds' %+.1f %% (limit %.0f %%)%s\n",
              kCodes, samples.size(), kRounds, without_ms, with_ms, 100 * share, 100 * kLimit,
              share >= kLimit ? "  TOO HIGH" : "");
  fs::remove_all(dir);
  return share < kLimit ? 0 : 1;
}

}  // namespace
}  // namespace bk

int main() { return bk::Run(); }
