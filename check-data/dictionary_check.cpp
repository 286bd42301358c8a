#include "check-data/dictionary_check.h"

#include "check-data/encoding_check.h"
#include "check-data/messages.h"
#include "check-data/saved_encoding.h"
#include "contributors/dictionary_file.h"
#include "text/find_byte.h"
#include "text/lines.h"

namespace bk::check {

namespace {

// The lines of a file with a zero byte are checked from the file's bytes,
// since the joined text ends there; true for such a file.
bool CheckFileWithZero(std::string_view raw, FileReport& report) {
  if (FindByte(raw, '\0') == std::string_view::npos) return false;
  const std::vector<std::string_view> lines = SplitLines(raw);
  report.lines = lines.size();
  EncodingCheck(report).CheckLines(lines, true);
  return true;
}

}  // namespace

DictionaryFile::DictionaryFile(std::string raw, FileReport& report)
    : foreign_(ReportForeignEncoding(raw, EncodingOf(raw), kDictionaryConsequence, report)),
      has_zero_(!foreign_ && CheckFileWithZero(raw, report)),
      text_(foreign_ ? std::string() : JoinDictionaryLines(std::move(raw))),
      bars_(text_) {
  if (foreign_ || has_zero_) return;
  // Without a zero byte the joined lines are the file's lines.
  report.lines = bars_.line_count();
  EncodingCheck encoding(report);
  for (const BarLine line : bars_.lines()) encoding.CheckLine(line.text, line.number);
}

bool CheckLineShape(const BarLine& line, const AlignedBars& aligned,
                    std::string_view form, FileReport& report) {
  if (line.text.empty()) return false;
  // A line without any bar is matched by no lookup: users keep notes that
  // way, and only a line that was meant as an entry needs changing.
  if (aligned.empty()) {
    report.Add(Severity::kQuietNote, line.number, kNoBar, {std::string(form)}, line.text);
    return false;
  }
  if (aligned.size() < 2) {
    report.Add(Severity::kProblem, line.number, kOneBar, {std::string(form)}, line.text);
    return false;
  }
  if (aligned.front() > line.offset) {
    report.Add(Severity::kProblem, line.number, kTextBeforeBar,
               {std::string(line.text.substr(0, aligned.front() - line.offset))}, line.text);
  }
  return true;
}

std::string DescribePlace(const Place& place, const std::vector<std::string_view>& column_names) {
  const std::string text = Printable(place.column_text);
  if (place.column < 0) return FillQuoted(kPlaceBeforeBar, {text});
  const std::string number = Number(static_cast<std::size_t>(place.column) + 1);
  if (!place.at_bar) return FillQuoted(kPlaceInside, {number, text});
  const auto index = static_cast<std::size_t>(place.column);
  const std::string_view name = index < column_names.size() ? column_names[index] : kUnusedColumn;
  return FillQuoted(kPlaceColumn, {number, std::string(name)});
}

void ReportLosingKey(const BarLines& bars, const BarTextIndex::Entry& entry, std::size_t key_bar,
                     const std::vector<std::string_view>& column_names, FileReport& report) {
  const Place key = bars.PlaceOf(key_bar);
  const Place first = bars.PlaceOf(entry.first);
  const std::string inner(bars.text().substr(key_bar + 1, entry.length));
  const std::string line = Number(first.line.number);
  if (entry.first_is_key) {
    report.Add(Severity::kProblem, key.line.number, kDuplicate, {inner, line}, key.line.text);
  } else {
    report.Add(Severity::kProblem, key.line.number, kCaptured, {inner, line, DescribePlace(first, column_names)},
               key.line.text);
  }
}

}  // namespace bk::check
