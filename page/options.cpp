/*
 * Turns the work folder's option file into an Options value: the last title-mode line wins, any
 * category line whose value is "1" switches categories on, and keyword lines are folded by case
 * and width into one automaton that series text, folded the same way, is searched against.
 */
#include "page/options.h"

#include "page/cleaning.h"
#include "platform/files.h"
#include "text/find.h"
#include "text/lines.h"
#include "text/replace.h"
#include "text/width.h"

namespace bk {
namespace {

// Upper-cased by the locale, then half-width, as wide text.
std::u16string FoldCaseAndWidth(std::string_view text) {
  return MapHalfWidth(ToWide(ToUpperLocale(text)));
}

}  // namespace

Options ReadOptions(std::string_view work_dir) {
  Options options;
  const std::string path = std::string(work_dir) + std::string(kOptionFile);
  // Without the file the defaults stand with present false, so no keyword ever matches.
  if (!platform::FileExists(path)) return options;
  return ParseOptions(platform::ReadWholeFile(path));
}

Options ParseOptions(std::string_view bytes) {
  Options options;
  options.present = true;
  std::vector<std::u16string> keywords;
  for (std::string_view line : SplitLines(bytes)) {
    options.lines.emplace_back(line);
    if (auto value = OptionValue(line, kTitleModeKey)) options.title_mode = std::move(*value);
    // Nothing is trimmed: "VORNA1=1" gives "1" and enables, "VORNA1= 1" gives " 1" and does not.
    if (OptionValue(line, kCategoryKey) == "1") options.category_enabled = true;
    if (Contains(line, kKeywordKey)) {
      // Keywords that fold to nothing are dropped.
      if (const std::string keyword = LabelKeyword(line); !keyword.empty()) keywords.push_back(ToWide(keyword));
    }
  }
  options.keywords = KeyAutomaton<char16_t>(std::vector<std::u16string_view>(keywords.begin(), keywords.end()));
  return options;
}

bool MatchesLabelKeyword(const Options& options, std::string_view series_text) {
  return options.present && options.keywords.AnyIn(FoldCaseAndWidth(series_text));
}

std::optional<std::string> OptionValue(std::string_view line, std::string_view key) {
  if (!Contains(line, key)) return std::nullopt;
  return RemoveAll(line, key);
}

std::string LabelKeyword(std::string_view line) {
  return RemoveAll(MapSpaces(ToAnsi(FoldCaseAndWidth(line))), kKeywordKey);
}

}  // namespace bk
