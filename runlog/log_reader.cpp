#include "runlog/log_reader.h"

#include <cstdlib>

#include "runlog/log_labels.h"
#include "runlog/log_text.h"
#include "runlog/notes.h"
#include "runlog/run_log.h"
#include "text/utf8.h"

namespace bk {
namespace {

using namespace log_labels;

constexpr char kNotALog[] =
    "このファイルは booklookup の検索ログではありません（1 行目が「booklookup 検索ログ」ではありません）。";
constexpr char kOtherFormatBefore[] = "このログの形式は ";
constexpr char kOtherFormatAfter[] =
    " で、このプログラムが読める形式 1 と違います。読めたところだけを表示します。新しい版のプログラムを使ってください。";
constexpr char kRowCutAfter[] =
    "行目は列が足りません（行が途中で切れています）。読めたところだけを表示します。";
constexpr char kUnknownRowAfter[] = "行目は読めない行なので、飛ばしました。";
constexpr char kCodesMissing[] =
    "ログが途中で終わっていて、コードの一覧がありません。検索の途中でファイルの書き込みが止まったと考えられます。もう一度検索してください。";
constexpr char kNamesMissing[] =
    "ログが途中で終わっていて、読みのない名前の一覧がありません。検索の途中でファイルの書き込みが止まったと考えられます。";

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells;
  for (;;) {
    const std::size_t tab = line.find('\t');
    cells.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return cells;
    line.remove_prefix(tab + 1);
  }
}

// The row's cells, exactly count of them; a short row is noted.
std::vector<std::string> RowOf(std::string_view line, std::size_t count, std::size_t number,
                               std::vector<std::string>& problems) {
  std::vector<std::string> cells = Cells(line);
  if (cells.size() < count) {
    problems.push_back(Utf8ToAnsi(std::to_string(number) + kRowCutAfter));
  }
  cells.resize(count);
  return cells;
}

bool IsHeadingRow(std::string_view line, std::string_view first_heading) {
  return Cells(line).front() == Utf8ToAnsi(first_heading);
}

// The header's rows, from the second line to the first empty one.
void ReadHeader(const std::vector<std::string_view>& lines, std::size_t& i, LogReading& reading) {
  const std::pair<const char*, std::string*> rows[] = {
      {kVersion, &reading.version},         {kDate, &reading.date},
      {kInputLines, &reading.input_lines},  {kResultLines, &reading.result_lines},
      {kResultFile, &reading.result_path},  {kEnding, &reading.ending}};
  for (; i < lines.size() && !lines[i].empty(); ++i) {
    const std::vector<std::string> cells = Cells(lines[i]);
    bool known = false;
    for (const auto& [label, value] : rows) {
      if (cells[0] == Utf8ToAnsi(label)) {
        *value = cells.size() > 1 ? cells[1] : std::string();
        known = true;
      }
    }
    if (!known) reading.problems.push_back(Utf8ToAnsi(std::to_string(i + 1) + kUnknownRowAfter));
  }
}

}  // namespace

LogReading ReadRunLogText(std::string_view text) {
  LogReading reading;
  const std::vector<std::string_view> lines = SplitLines(text);
  const std::vector<std::string> first = lines.empty() ? std::vector<std::string>{""} : Cells(lines[0]);
  if (first[0] != Utf8ToAnsi(kTitleRow)) {
    reading.problems.push_back(Utf8ToAnsi(kNotALog));
    return reading;
  }
  reading.format = first.size() > 1 ? std::atoi(first[1].c_str()) : 0;
  if (reading.format != kRunLogFormat) {
    reading.problems.push_back(
        Utf8ToAnsi(kOtherFormatBefore + (first.size() > 1 ? AnsiToUtf8(first[1]) : "?") + kOtherFormatAfter));
  }
  std::size_t i = 1;
  ReadHeader(lines, i, reading);
  ++i;  // the empty line
  if (i >= lines.size() || !IsHeadingRow(lines[i], kCodeHeadings[0])) {
    reading.problems.push_back(Utf8ToAnsi(kCodesMissing));
    return reading;
  }
  const std::string book_word = OutcomeWord(Outcome::kBook);
  for (++i; i < lines.size() && !lines[i].empty(); ++i) {
    std::vector<std::string> cells = RowOf(lines[i], std::size(kCodeHeadings), i + 1, reading.problems);
    LoggedCode code{std::move(cells[0]), std::move(cells[1]), std::move(cells[2]), std::move(cells[3]),
                    std::move(cells[4]),  std::move(cells[5]), false};
    code.is_book = code.outcome == book_word;
    reading.codes.push_back(std::move(code));
  }
  ++i;  // the empty line
  if (i >= lines.size() || !IsHeadingRow(lines[i], kNameHeadings[0])) {
    reading.problems.push_back(Utf8ToAnsi(kNamesMissing));
    return reading;
  }
  for (++i; i < lines.size() && !lines[i].empty(); ++i) {
    std::vector<std::string> cells = RowOf(lines[i], std::size(kNameHeadings), i + 1, reading.problems);
    reading.names.push_back({std::move(cells[0]), std::move(cells[1]), std::move(cells[2])});
  }
  return reading;
}

}  // namespace bk
