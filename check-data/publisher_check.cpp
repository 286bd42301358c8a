#include "check-data/publisher_check.h"

#include <string>
#include <vector>

#include "check-data/bar_lines.h"
#include "check-data/bar_text_index.h"
#include "check-data/dictionary_check.h"
#include "check-data/messages.h"
#include "contributors/publisher_dictionary.h"
#include "text/char_class.h"

namespace bk::check {
namespace {

// A publisher prefix as codes give it: 2 to 6 digits.
bool IsPrefix(std::string_view text) {
  return text.size() >= 2 && text.size() <= 6 && IsAllDigits(text);
}

struct KeyLine {
  std::size_t bar;  // the opening bar of the prefix
  std::string prefix;
};

}  // namespace

const std::vector<std::string_view>& PublisherColumnNames() {
  static const std::vector<std::string_view> names = {kPublisherPrefixColumn, kPublisherNameColumn};
  return names;
}

FileReport CheckPublisherDictionary(std::string raw) {
  FileReport report(kPublisherDictionaryFile, true);
  const DictionaryFile file(std::move(raw), report);
  if (file.foreign()) return report;
  const BarLines& bars = file.bars();
  const std::string_view text = bars.text();

  std::vector<KeyLine> keys;
  for (const BarLine line : bars.lines()) {
    const AlignedBars aligned = bars.Aligned(line);
    if (!CheckLineShape(line, aligned, kPublisherForm, report)) continue;
    ++report.entries;
    const std::string prefix(text.substr(aligned[0] + 1, aligned[1] - aligned[0] - 1));
    if (!IsPrefix(prefix)) {
      report.Add(Severity::kProblem, line.number, kPrefixNotDigits, {prefix}, line.text);
      continue;
    }
    if (aligned.size() > 2) {
      const std::string name = PublisherAt(text, aligned[0] + 1, "|" + prefix + "|");
      report.Add(Severity::kProblem, line.number, kPublisherHasBar, {name}, line.text);
    }
    keys.push_back({aligned[0], prefix});
  }

  // Codes are looked up by prefixes of 2 to 6 digits: only such texts matter.
  BarTextIndex index(text, bars.bars().size());
  ForEachSpan(bars, 0, [&](const BarLine&, std::size_t from, std::size_t to, long column) {
    if (column >= 0 && !IsPrefix(text.substr(from + 1, to - from - 1))) return;
    BarTextIndex::Entry& entry = index.Add(from, to);
    if (entry.first == from && column == 0) entry.first_is_key = true;
  });
  for (const KeyLine& key : keys) {
    // What a code that begins with this prefix finds, as the lookup finds it.
    const PublisherMatch match = FindPublisher("4" + key.prefix, [&](std::string_view k) {
      return index.FirstPlace(k.substr(1, k.size() - 2));
    });
    if (match.position == key.bar + 1) continue;
    if (match.key == "|" + key.prefix + "|") {
      ReportLosingKey(bars, *index.Find(key.prefix), key.bar, PublisherColumnNames(), report);
      continue;
    }
    const Place winner = bars.PlaceOf(match.position - 1);
    const BarLine line = bars.PlaceOf(key.bar).line;
    report.Add(Severity::kProblem, line.number, kPrefixShadowed, {key.prefix, match.key.substr(1, match.key.size() - 2),
                     Number(winner.line.number), DescribePlace(winner, PublisherColumnNames())},
               line.text);
  }
  return report;
}

}  // namespace bk::check
