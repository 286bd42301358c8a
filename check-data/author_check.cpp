#include "check-data/author_check.h"

#include <string>
#include <vector>

#include "check-data/bar_lines.h"
#include "check-data/bar_text_index.h"
#include "check-data/dictionary_check.h"
#include "check-data/key_form.h"
#include "check-data/messages.h"
#include "contributors/author_dictionary.h"
#include "contributors/dictionary_name.h"

namespace bk::check {
namespace {

constexpr std::size_t kAuthorColumns = 4;  // key, name, reading, extra

// For each line, the number of the next line whose last byte is "|", where
// a lookup that reads on past its line stops; 0 when there is none.
std::vector<std::size_t> NextClosedLines(const BarLines& bars) {
  std::vector<std::size_t> next(bars.line_count(), 0);
  std::size_t closed = 0;
  for (std::size_t i = bars.line_count(); i-- > 0;) {
    next[i] = closed;
    const std::string_view text = bars.line(i).text;
    if (!text.empty() && text.back() == '|') closed = i + 1;
  }
  return next;
}

// The lines a lookup in an unclosed line reads on into.
std::string RunsInto(std::size_t line, std::size_t closed) {
  if (closed == 0) return std::string(kRunsIntoEnd);
  if (closed == line + 1) return Fill(kRunsIntoLine, {Number(closed)});
  return Fill(kRunsIntoLines, {Number(line + 1), Number(closed)});
}

// Line shape, closing bar, columns and key of every line; the count of
// entries.
void CheckLines(const BarLines& bars, KeyFormTest& key_form, FileReport& report) {
  const std::vector<std::size_t> next_closed = NextClosedLines(bars);
  std::vector<std::size_t> aligned;
  for (const BarLine line : bars.lines()) {
    bars.AlignedBars(line, aligned);
    if (!CheckLineShape(line, aligned, kAuthorForm, report)) continue;
    ++report.entries;
    const bool closed = aligned.back() == line.offset + line.text.size() - 1;
    if (!closed) {
      report.Add(Severity::kProblem, line.number,
                 line.text.back() == '|'
                     ? std::string(kNoClosingBarInChar)
                     : Fill(kNoClosingBar, {RunsInto(line.number, next_closed[line.number - 1])}),
                 line.text);
    } else if (aligned.size() - 1 < kAuthorColumns) {
      report.Add(Severity::kProblem, line.number, Fill(kFewColumns, {Number(aligned.size() - 1)}),
                 line.text);
    }
    const std::string_view key = bars.text().substr(aligned[0] + 1, aligned[1] - aligned[0] - 1);
    if (key.empty()) {
      report.Add(Severity::kProblem, line.number, std::string(kEmptyKey), line.text);
    } else if (!key_form(key)) {
      const std::string normalized = NormalizeDictionaryName(key);
      report.Add(Severity::kProblem, line.number,
                 normalized.empty() ? Fill(kKeyFormEmpty, {std::string(key)})
                                    : Fill(kKeyNotInKeyForm, {std::string(key), normalized}),
                 line.text);
    }
  }
}

// What a credit written as text gets from the entry at the first place of its
// key: the plug-in's own reading of the columns there.
Credit CreditAt(std::string_view dictionary, const BarTextIndex::Entry& entry,
                std::string_view text) {
  Credit credit;
  credit.name = text;
  ReadAuthorColumns(dictionary, entry.first + 1, AuthorKey(text), credit);
  return credit;
}

void ReportCapturedKey(const BarLines& bars, const BarTextIndex::Entry& entry, std::size_t key_bar,
                       FileReport& report) {
  if (entry.first_is_key) {
    ReportLosingKey(bars, entry, key_bar, AuthorColumnNames(), report);
    return;
  }
  const Place key = bars.PlaceOf(key_bar);
  const Place first = bars.PlaceOf(entry.first);
  const std::string text(bars.text().substr(key_bar + 1, entry.length));
  const Credit credit = CreditAt(bars.text(), entry, text);
  report.Add(Severity::kProblem, key.line.number,
             Fill(kKeyCaptured, {text, Number(first.line.number),
                                 DescribePlace(first, AuthorColumnNames()), std::string(credit.name)}),
             key.line.text);
}

// A text in key form that stands first in a column other than a key column
// and has no key line: a credit written so is caught there.
void ReportCapturedName(const BarLines& bars, const BarTextIndex::Entry& entry,
                        FileReport& report) {
  const Place first = bars.PlaceOf(entry.first);
  const std::string text(bars.text().substr(entry.first + 1, entry.length));
  const Credit credit = CreditAt(bars.text(), entry, text);
  const std::string place = DescribePlace(first, AuthorColumnNames());
  if (entry.name != 0) {
    report.Add(Severity::kProblem, first.line.number,
               Fill(kNameWithoutKey,
                    {text, place, std::string(credit.name), AuthorEntryFor(bars, entry.name - 1, text)}),
               first.line.text);
  } else {
    report.Add(Severity::kNote, first.line.number, Fill(kKeyFormColumn, {text, place, std::string(credit.name)}),
               first.line.text);
  }
}

// Every text between bars goes into the index at its first place; key lines
// whose key stands first somewhere else are reported as they are met, and
// texts that only columns other than the key hold, once the walk is done.
void CheckLookups(const BarLines& bars, KeyFormTest& key_form, FileReport& report) {
  BarTextIndex index(bars.text(), bars.bars().size() / 2);
  std::vector<const BarTextIndex::Entry*> column_texts;
  ForEachSpan(bars, 0, [&](const BarLine&, std::size_t from, std::size_t to, long column) {
    if (column < 0) {
      index.Add(from, to);
      return;
    }
    const std::string_view text = bars.text().substr(from + 1, to - from - 1);
    if (text.empty() || !key_form(text)) return;  // never the key form of a credit
    BarTextIndex::Entry& entry = index.Add(from, to);
    const bool first = entry.first == from;
    if (column == 0) {
      if (first) entry.first_is_key = true;
      if (!first) ReportCapturedKey(bars, entry, from, report);
      if (entry.key == 0) entry.key = static_cast<std::uint32_t>(from + 1);
      return;
    }
    if (column == 1 && entry.name == 0) entry.name = static_cast<std::uint32_t>(from + 1);
    if (!entry.listed) {
      entry.listed = true;
      column_texts.push_back(&entry);
    }
  });
  for (const BarTextIndex::Entry* entry : column_texts) {
    if (entry->key == 0) ReportCapturedName(bars, *entry, report);
  }
}

}  // namespace

const std::vector<std::string_view>& AuthorColumnNames() {
  static const std::vector<std::string_view> names = {kAuthorKeyColumn, kAuthorNameColumn,
                                                      kAuthorReadingColumn, kAuthorExtraColumn};
  return names;
}

// The entry line that a name column asks for: the name as key, then the
// name line's name, reading and extra text.
std::string AuthorEntryFor(const BarLines& bars, std::size_t name_bar, std::string_view text) {
  const Place place = bars.PlaceOf(name_bar);
  std::vector<std::size_t> aligned;
  bars.AlignedBars(place.line, aligned);
  std::string entry = "|" + std::string(text) + "|";
  for (std::size_t column = 1; column < kAuthorColumns; ++column) {
    if (column + 1 < aligned.size()) {
      entry += bars.text().substr(aligned[column] + 1, aligned[column + 1] - aligned[column] - 1);
    }
    entry += "|";
  }
  return entry;
}

FileReport CheckAuthorDictionary(std::string raw) {
  FileReport report(kAuthorDictionaryFile, true);
  const DictionaryFile file(std::move(raw), report);
  const BarLines& bars = file.bars();
  KeyFormTest key_form;
  CheckLines(bars, key_form, report);
  CheckLookups(bars, key_form, report);
  return report;
}

}  // namespace bk::check
