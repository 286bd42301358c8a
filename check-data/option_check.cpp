#include "check-data/option_check.h"

#include <array>
#include <string>
#include <vector>

#include "check-data/encoding_check.h"
#include "check-data/messages.h"
#include "check-data/saved_encoding.h"
#include "page/options.h"
#include "text/fill_places.h"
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
    report.Add(Severity::kProblem, number, kTextBeforeKey, {std::string(key), Left(line, at - 1)}, line);
  }
  if (key == kTitleModeKey) {
    report.Add(Severity::kInfo, number, kTitleModeValue, {*value}, line);
    if (!IsTitleMode(*value))
      report.Add(Severity::kProblem, number, kBadTitleMode, {*value}, line);
  } else if (key == kKeywordKey) {
    const std::string keyword = LabelKeyword(line);
    report.Add(Severity::kInfo, number, kKeywordValue, {*value, keyword}, line);
    if (keyword.empty()) report.Add(Severity::kProblem, number, kEmptyKeyword, {}, line);
  } else {
    report.Add(Severity::kInfo, number, kCategoryValue, {*value}, line);
    if (*value != "0" && *value != "1") {
      report.Add(Severity::kProblem, number, kBadCategory, {*value}, line);
    }
  }
  return true;
}

// What the whole file sets: the title mode of its last line, the keywords
// and the category switch, for kOptionsEffect.
std::array<std::string, 3> Effect(const Options& options) {
  std::string keywords;
  for (const std::string& line : options.lines) {
    if (!OptionValue(line, kKeywordKey)) continue;
    const std::string keyword = LabelKeyword(line);
    if (!keyword.empty()) keywords += FillPlaces(kListedKeyword, {Printable(keyword)});
  }
  const std::string& mode = options.title_mode;
  return {IsTitleMode(mode) ? mode : "0", keywords.empty() ? kNone : keywords,
          CategoryEnabled(options) ? kCategoryOn : kCategoryOff};
}

}  // namespace

FileReport CheckOptionFile(std::string_view raw) {
  FileReport report(kOptionFile, true);
  if (ReportForeignEncoding(raw, EncodingOf(raw), kOptionsConsequence, report)) return report;
  const Options options = ParseOptions(raw);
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
      report.Add(Severity::kQuietNote, i + 1, kNoOptionKey, {}, line);
    }
  }
  for (std::size_t k = 0; k + 1 < title_lines.size(); ++k) {
    report.Add(Severity::kQuietNote, title_lines[k], kTitleModeOverridden, {Number(title_lines.back())},
               options.lines[title_lines[k] - 1]);
  }
  const std::array<std::string, 3> effect = Effect(options);
  report.Add(Severity::kInfo, 0, kOptionsEffect, {effect[0], effect[1], effect[2]});
  return report;
}

}  // namespace bk::check
