#include "check-data/label_check.h"

#include <string>
#include <vector>

#include "check-data/bar_lines.h"
#include "check-data/bar_text_index.h"
#include "check-data/dictionary_check.h"
#include "check-data/key_form.h"
#include "check-data/messages.h"
#include "contributors/dictionary_name.h"
#include "contributors/label_dictionary.h"

namespace bk::check {
namespace {

constexpr std::size_t kBarsOfAnEntry = 3;  // |publisher|label|stored

}  // namespace

const std::vector<std::string_view>& LabelColumnNames() {
  static const std::vector<std::string_view> names = {kLabelPublisherColumn, kLabelLabelColumn,
                                                      kLabelStoredColumn};
  return names;
}

FileReport CheckLabelDictionary(std::string raw) {
  FileReport report(kLabelDictionaryFile, true);
  const DictionaryFile file(std::move(raw), report);
  if (file.foreign()) return report;
  const BarLines& bars = file.bars();
  const std::string_view text = bars.text();
  KeyFormTest key_form;

  struct KeyBars {
    std::size_t open, close;  // around publisher and label
  };
  std::vector<KeyBars> keys;
  for (const BarLine line : bars.lines()) {
    const AlignedBars aligned = bars.Aligned(line);
    if (!CheckLineShape(line, aligned, kLabelForm, report)) continue;
    if (aligned.size() < kBarsOfAnEntry) {
      report.Add(Severity::kProblem, line.number, kLabelFewBars, {}, line.text);
      continue;
    }
    ++report.entries;
    const std::string_view publisher = text.substr(aligned[0] + 1, aligned[1] - aligned[0] - 1);
    const std::string_view label = text.substr(aligned[1] + 1, aligned[2] - aligned[1] - 1);
    if (!key_form(label)) {
      report.Add(Severity::kProblem, line.number, kLabelNotInKeyForm, {std::string(label), NormalizeDictionaryName(label)},
                 line.text);
      continue;
    }
    const std::string stored = LabelAt(text, aligned[0] + 1, LabelKey(publisher, label));
    if (stored.empty()) {
      report.Add(Severity::kProblem, line.number, kEmptyStoredLabel, {}, line.text);
    } else if (aligned.size() > kBarsOfAnEntry) {
      report.Add(Severity::kProblem, line.number, kStoredLabelHasBar, {stored}, line.text);
    }
    keys.push_back({aligned[0], aligned[2]});
  }

  // A key holds publisher and label: texts with one bar of their own.
  BarTextIndex index(text, bars.bars().size());
  ForEachSpan(bars, 1, [&](const BarLine&, std::size_t from, std::size_t to, long column) {
    BarTextIndex::Entry& entry = index.Add(from, to);
    if (entry.first == from && column == 0) entry.first_is_key = true;
  });
  for (const KeyBars& key : keys) {
    const BarTextIndex::Entry* entry =
        index.Find(text.substr(key.open + 1, key.close - key.open - 1));
    if (entry->first != key.open)
      ReportLosingKey(bars, *entry, key.open, LabelColumnNames(), report);
  }
  return report;
}

}  // namespace bk::check
