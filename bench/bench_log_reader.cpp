// What reading booklookup-log.txt back costs in memory, for a log as the
// plug-in writes it (and as Notepad saves it in UTF-8) and for files built to
// cost the most: the most held at once while the window's steps run (the
// file's bytes, then the reading made of them), against the file's size.
// Limit: 4 times the file plus 1 MB, for every shape; the exit status is 1
// when one breaks it. The time of each read is printed beside it, without a
// limit. --quick: 4 MB files instead of 25 MB.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "bench/bench_support.h"
#include "bench/peak_memory.h"
#include "runlog/log_reader.h"
#include "text/utf8.h"

namespace bk {
namespace {

using bench::Repeat;

constexpr double kTimesTheFile = 4;
constexpr std::size_t kFixedBytes = 1 << 20;

// The log of a run that reached every outcome, as the plug-in writes it.
std::string EveryOutcomeLog() {
  std::ifstream in(std::string(BK_SOURCE_DIR) + "/runlog/tests/fixtures/every-outcome.txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Utf8ToAnsi(bytes.str());
}

// The log's parts: up to and with the codes' heading row, the code rows,
// and the empty line and names section after them.
struct LogParts {
  std::string head, rows, tail;
};

LogParts PartsOf(const std::string& log) {
  const std::size_t rows = log.find("\r\n1\t") + 2;
  const std::size_t tail = log.find("\r\n\r\n", rows) + 2;
  return {log.substr(0, rows), log.substr(rows, tail - rows), log.substr(tail)};
}

// The log's head, then unit over and over up to the size.
std::string HeadThen(const LogParts& log, std::string_view unit, std::size_t size) {
  return log.head + Repeat(unit, size - log.head.size());
}

// A lookup of as many codes as fill the size: the nine rows of every
// outcome over and over.
std::string RealisticLog(const LogParts& log, std::size_t size) {
  std::string text = log.head;
  while (text.size() + log.rows.size() + log.tail.size() <= size) text += log.rows;
  return text + log.tail;
}

struct Shape {
  const char* name;
  std::string (*make)(const LogParts& log, std::size_t size);
};

const Shape kShapes[] = {
    {"RealisticLog", RealisticLog},
    {"RealisticLogSavedAsUtf8",
     [](const LogParts& log, std::size_t size) { return "\xEF\xBB\xBF" + AnsiToUtf8(RealisticLog(log, size)); }},
    {"NoLogAllTabs", [](const LogParts&, std::size_t size) { return std::string(size, '\t'); }},
    {"OneLineOfTabs", [](const LogParts& log, std::size_t size) { return HeadThen(log, "\t", size); }},
    {"CodeRowThenTabs",
     [](const LogParts& log, std::size_t size) { return log.head + "1" + std::string(size - log.head.size(), '\t'); }},
    {"TabOnlyLines", [](const LogParts& log, std::size_t size) { return HeadThen(log, "\t\n", size); }},
    {"MinimalCodeRows", [](const LogParts& log, std::size_t size) { return HeadThen(log, "1\t\t\t\t\t\n", size); }},
    {"XRowsOfCodes", [](const LogParts& log, std::size_t size) { return HeadThen(log, "x\n", size); }},
    {"XLinesAfterTitle",
     [](const LogParts& log, std::size_t size) {
       const std::string title = log.head.substr(0, log.head.find("\r\n") + 2);
       return title + Repeat("x\n", size - title.size());
     }},
};

bool PrintPeaks(const bench::Mode& mode) {
  const std::size_t size = mode.Pick<std::size_t>(25 << 20, 4 << 20);
  const LogParts log = PartsOf(EveryOutcomeLog());
  std::printf("reading the run log back from its bytes, files of about %zu MB: the most memory held "
              "(the file's bytes and the reading) against the file (limit %.0f times the file + %zu KB)\n",
              size >> 20, kTimesTheFile, kFixedBytes >> 10);
  std::printf("%-24s %9s %9s %9s %9s %10s %9s\n", "shape", "file MB", "peak MB", "per byte", "ms", "rows",
              "problems");
  bool within = true;
  for (const Shape& shape : kShapes) {
    const std::string file = shape.make(log, size);
    std::size_t rows = 0, problems = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::size_t peak = bench::PeakBytesOf([&] {
      const LogReading reading = ReadRunLogText(std::string(file));
      rows = reading.codes.size() + reading.names.size();
      problems = reading.problems.size();
    });
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const bool ok = static_cast<double>(peak) <= kTimesTheFile * static_cast<double>(file.size()) + kFixedBytes;
    within = within && ok;
    std::printf("%-24s %9.1f %9.1f %9.2f %9.0f %10zu %9zu%s\n", shape.name, file.size() / 1048576.0,
                peak / 1048576.0, static_cast<double>(peak) / file.size(), ms, rows, problems, ok ? "" : "  TOO HIGH");
  }
  return within;
}

}  // namespace
}  // namespace bk

int main(int argc, char** argv) { return bk::PrintPeaks(bk::bench::ModeOf(argc, argv)) ? 0 : 1; }
