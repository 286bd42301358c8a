#include "check-data/option_check.h"

#include <string>
#include <vector>

#include "check-data/encoding_check.h"
#include "check-data/messages.h"
#include "text/find.h"
#include "text/lines.h"
#include "text/substring.h"

namespace bk::check {
namespace {

// The title modes the parser tells apart; any other value works as "0".
bool IsTitleMode(std::string_view value) { return value == "0" || value == "1" || value == "2"; }

// Checks the value one line gives one key; false when the line lacks the key.
bool CheckKey(std::string_view line, std::size_t number, std::string_view key, FileReport& report) {
  const std::optional<std::string> value = OptionValue(line, key);
  if (!value) return false;
  const std::size_t at = FindBytes(key, line);
  if (at > 1) {
    report.Add(Severity::kProblem, number,
               Fill(kTextBeforeKey, {std::string(key), Left(line, at - 1)}), line);
  }
  if (key == kTitleModeKey) {
    report.Add(Severity::kInfo, number, Fill(kTitleModeValue, {*value}), line);
    if (!IsTitleMode(*value))
      report.Add(Severity::kProblem, number, Fill(kBadTitleMode, {*value}), line);
  } else if (key == kKeywordKey) {
    const std::string keyword = LabelKeyword(line);
    report.Add(Severity::kInfo, number, Fill(kKeywordValue, {*value, keyword}), line);
    if (keyword.empty()) report.Add(Severity::kProblem, number, std::string(kEmptyKeyword), line);
  } else {
    report.Add(Severity::kInfo, number, Fill(kCategoryValue, {*value}), line);
    if (*value != "0" && *value != "1") {
      report.Add(Severity::kProblem, number, Fill(kBadCategory, {*value}), line);
    }
  }
  return true;
}

// What the whole file sets: the title mode of its last line, the keywords
// and the category switch.
std::string Effect(const Options& options) {
  std::string keywords;
  for (const std::string& line : options.lines) {
    if (!OptionValue(line, kKeywordKey)) continue;
    const std::string keyword = LabelKeyword(line);
    if (!keyword.empty()) keywords += "\x81u" + Shown(keyword) + "\x81v";  // 「」
  }
  const std::string& mode = options.title_mode;
  return Fill(kOptionsEffect,
              {IsTitleMode(mode) ? mode : "0", keywords.empty() ? std::string(kNone) : keywords,
               std::string(CategoryEnabled(options) ? kCategoryOn : kCategoryOff)});
}

}  // namespace

FileReport CheckOptionFile(const Options& options, std::string_view raw) {
  FileReport report(kOptionFile, true);
  report.lines = options.lines.size();
  EncodingCheck(report).CheckLines(SplitLines(raw), false);
  std::vector<std::size_t> title_lines;
  for (std::size_t i = 0; i < options.lines.size(); ++i) {
    const std::string& line = options.lines[i];
    bool read = false;
    for (std::string_view key : {kTitleModeKey, kKeywordKey, kCategoryKey}) {
      if (!CheckKey(line, i + 1, key, report)) continue;
      read = true;
      if (key == kTitleModeKey) title_lines.push_back(i + 1);
    }
    if (read) {
      ++report.entries;
    } else if (!Trim(line).empty()) {
      report.Add(Severity::kNote, i + 1, std::string(kNoOptionKey), line);
    }
  }
  for (std::size_t k = 0; k + 1 < title_lines.size(); ++k) {
    report.Add(Severity::kNote, title_lines[k],
               Fill(kTitleModeOverridden, {Number(title_lines.back())}),
               options.lines[title_lines[k] - 1]);
  }
  report.Add(Severity::kInfo, 0, Effect(options));
  return report;
}

}  // namespace bk::check
