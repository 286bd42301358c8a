// Reads arbitrary bytes as booklookup-log.txt, and the log the plug-in
// writes of a run made from the same bytes. Every reading must stay within
// its input: its rows and cells no more than the bytes hold, a bounded list
// of problems, at most 4 times the input (and a fixed amount) held while it
// reads. A log reads the same whatever its line ends, and saved again as
// UTF-8 (with or without a byte-order mark) as it was; a written log reads
// back without a problem as it was written.
#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "runlog/log_labels.h"
#include "runlog/log_reader.h"
#include "runlog/log_text.h"
#include "runlog/notes.h"
#include "runlog/unread_names.h"
#include "text/utf8.h"

namespace {

using bk::fuzz::Check;

// Bytes held through the allocator while a reading is made.
bool counting = false;
std::size_t held = 0;
std::size_t peak = 0;

void OnMalloc(const volatile void*, std::size_t size) {
  if (!counting) return;
  held += size;
  peak = std::max(peak, held);
}

void OnFree(const volatile void* block) {
  if (counting && block != nullptr) held -= std::min(held, __sanitizer_get_allocated_size(block));
}

// What a reading may hold beyond 4 times its input: the labels' and
// problems' sentences, the empty sections, one piece of UTF-8 converted.
constexpr std::size_t kFixedBytes = 64 << 10;
// The format's sentence, the listed lines' and the count of the rest, and
// the missing section's.
constexpr std::size_t kMostProblems = bk::kMostListedLineProblems + 3;

bool HasBreakOrTab(std::string_view cell) { return cell.find_first_of("\t\r\n") != std::string_view::npos; }

// A row's cells are parts of the input, apart from each other.
void CheckCells(std::initializer_list<std::string_view> cells, std::size_t size) {
  std::size_t bytes = cells.size() - 1;
  for (std::string_view cell : cells) {
    Check(!HasBreakOrTab(cell));
    bytes += cell.size();
  }
  Check(bytes <= size);
}

void CheckWithin(const bk::LogReading& r, std::size_t size) {
  Check(r.problems.size() <= kMostProblems);
  for (const std::string& problem : r.problems) Check(problem.size() < 512);
  for (const std::string* value : {&r.version, &r.date, &r.input_lines, &r.result_lines, &r.result_path, &r.ending}) {
    CheckCells({*value}, size);
  }
  // Each row is a line of its own with a character on it.
  Check(2 * (r.codes.size() + r.names.size()) <= size + 1);
  for (std::size_t i = 0; i < r.codes.size(); ++i) {
    const bk::LoggedCode c = r.codes[i];
    CheckCells({c.position, c.input, c.code, c.outcome, c.detail, c.kept_page}, size);
  }
  for (std::size_t i = 0; i < r.names.size(); ++i) {
    const bk::LoggedName n = r.names[i];
    CheckCells({n.name, n.key_form, n.line_start}, size);
  }
}

bk::LogReading Read(std::string_view bytes) {
  held = peak = 0;
  counting = true;
  bk::LogReading reading = bk::ReadRunLogText(std::string(bytes));
  counting = false;
  Check(peak <= 4 * bytes.size() + kFixedBytes);
  CheckWithin(reading, bytes.size());
  return reading;
}

// All a reading holds, each row as one text; the problems counted only,
// since their line numbers may differ.
std::vector<std::string> Contents(const bk::LogReading& r) {
  std::vector<std::string> all{std::to_string(r.format), r.version,     r.date,   r.input_lines,
                               r.result_lines,           r.result_path, r.ending, std::to_string(r.problems.size())};
  for (std::size_t i = 0; i < r.codes.size(); ++i) {
    const bk::LoggedCode c = r.codes[i];
    std::string row = c.is_book ? "*" : "";
    for (std::string_view cell : {c.position, c.input, c.code, c.outcome, c.detail, c.kept_page}) {
      row.append(cell).append("\t");
    }
    all.push_back(row);
  }
  for (std::size_t i = 0; i < r.names.size(); ++i) {
    const bk::LoggedName n = r.names[i];
    all.push_back(std::string(n.name) + "\t" + std::string(n.key_form) + "\t" + std::string(n.line_start));
  }
  return all;
}

std::string ReplacedAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Reads the bytes; the same log with other line ends, and saved as UTF-8,
// reads the same. Returns the first reading.
bk::LogReading ReadEveryWay(const std::string& bytes) {
  const bk::LogReading reading = Read(bytes);
  const std::vector<std::string> contents = Contents(reading);
  Check(Contents(Read(ReplacedAll(bytes, "\r\n", "\n"))) == contents);
  Check(Contents(Read(ReplacedAll(bytes, "\r\n", "\r"))) == contents);
  // A log in code page 932 whose every character has a form in UTF-8.
  static const std::string title = bk::Utf8ToAnsi(bk::log_labels::kTitleRow);
  const std::string utf8 = bk::AnsiToUtf8(bytes);
  if (bytes.compare(0, title.size(), title) == 0 && bk::Utf8ToAnsi(utf8) == bytes) {
    Check(Contents(Read("\xEF\xBB\xBF" + utf8)) == contents);
    Check(Contents(Read(utf8)) == contents);
  }
  return reading;
}

// A value as the writer puts it in its cell.
std::string Cell(std::string value) {
  for (char& c : value) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return value;
}

bk::RunLog LogOf(FuzzedDataProvider& input) {
  bk::RunLog log;
  log.version = input.ConsumeRandomLengthString(16);
  log.started = {input.ConsumeIntegralInRange(0, 9999), input.ConsumeIntegralInRange(1, 12),
                 input.ConsumeIntegralInRange(1, 31), input.ConsumeIntegralInRange(0, 23),
                 input.ConsumeIntegralInRange(0, 59), input.ConsumeIntegralInRange(0, 59)};
  log.result_path = input.ConsumeRandomLengthString(32);
  log.result_lines = input.ConsumeIntegralInRange(0, 100000);
  log.ending = input.ConsumeRandomLengthString(64);
  for (int n = input.ConsumeIntegralInRange(0, 12); n > 0; --n) {
    bk::CodeEntry entry;
    entry.input = input.ConsumeRandomLengthString(20);
    entry.code = input.ConsumeRandomLengthString(16);
    entry.outcome = static_cast<bk::Outcome>(input.ConsumeIntegralInRange(0, 5));
    entry.detail = input.ConsumeRandomLengthString(64);
    entry.kept_page = input.ConsumeRandomLengthString(32);
    log.codes.push_back(entry);
  }
  // A name has a character to it, as every name the plug-in lists does.
  for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n) {
    log.unread_names.push_back({"N" + input.ConsumeRandomLengthString(16), input.ConsumeRandomLengthString(16)});
  }
  return log;
}

void CheckReadsAsWritten(const bk::RunLog& log) {
  const bk::LogReading r = ReadEveryWay(bk::RunLogText(log));
  Check(r.problems.empty());
  Check(r.format == bk::kRunLogFormat);
  Check(r.version == Cell(log.version) && r.result_path == Cell(log.result_path) && r.ending == Cell(log.ending));
  Check(r.input_lines == std::to_string(log.codes.size()) && r.result_lines == std::to_string(log.result_lines));
  Check(r.codes.size() == log.codes.size() && r.names.size() == log.unread_names.size());
  for (std::size_t i = 0; i < r.codes.size(); ++i) {
    const bk::LoggedCode c = r.codes[i];
    const bk::CodeEntry& e = log.codes[i];
    Check(c.position == std::to_string(i + 1) && c.input == Cell(e.input) && c.code == Cell(e.code));
    Check(c.outcome == bk::OutcomeWord(e.outcome) && c.is_book == (e.outcome == bk::Outcome::kBook));
    Check(c.detail == Cell(e.detail) && c.kept_page == Cell(e.kept_page));
  }
  for (std::size_t i = 0; i < r.names.size(); ++i) {
    const bk::LoggedName n = r.names[i];
    const bk::UnreadName& u = log.unread_names[i];
    Check(n.name == Cell(u.name) && n.key_form == Cell(u.key_form) && n.line_start == Cell(bk::AuthorLineStart(u)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Check(__sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0);
  // The labels are converted once, at the first reading.
  bk::ReadRunLogText(bk::RunLogText(bk::RunLog{}));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadEveryWay(bytes);
  FuzzedDataProvider input(data, size);
  CheckReadsAsWritten(LogOf(input));
  return 0;
}
