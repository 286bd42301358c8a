#include "check-data/author_check.h"

#include <cstdint>
#include <string>
#include <vector>

#include "check-data/bar_lines.h"
#include "check-data/bar_text_index.h"
#include "check-data/dictionary_check.h"
#include "check-data/kana.h"
#include "check-data/key_form.h"
#include "check-data/messages.h"
#include "contributors/author_dictionary.h"
#include "contributors/dictionary_name.h"

namespace bk::check {
namespace {

constexpr std::size_t kAuthorColumns = 4;  // key, name, reading, extra

// The lines a lookup in an unclosed line reads on into.
std::string RunsInto(std::size_t line, std::size_t closed) {
  if (closed == 0) return kRunsIntoEnd;
  if (closed == line + 1) return FillQuoted(kRunsIntoLine, {Number(closed)});
  return FillQuoted(kRunsIntoLines, {Number(line + 1), Number(closed)});
}

std::string_view ColumnOf(const BarLines& bars, const AlignedBars& aligned, std::size_t column) {
  return bars.text().substr(aligned[column] + 1, aligned[column + 1] - aligned[column] - 1);
}

// The lookup reads name, reading and extra text up to the bars that close
// them: a line that has all of them closed reads right whatever follows its
// last bar (blanks, say). Otherwise the columns run on into the next lines,
// or the missing ones are empty.
void CheckColumns(const BarLines& bars, const BarLine& line, const AlignedBars& aligned, FileReport& report) {
  if (aligned.size() > kAuthorColumns) return;
  if (aligned.back() != line.offset + line.text.size() - 1) {
    if (line.text.back() == '|') {
      report.Add(Severity::kProblem, line.number, kNoClosingBarInChar, {}, line.text, line.text.size() - 1);
    } else {
      report.Add(Severity::kProblem, line.number, kNoClosingBar,
                 {RunsInto(line.number, bars.NextClosedLine(line.number - 1))}, line.text, line.text.size() - 1);
    }
  } else {
    report.Add(Severity::kProblem, line.number, kFewColumns, {Number(aligned.size() - 1)}, line.text);
  }
}

// A name column in kana alone beside a reading column that is the key:
// the two were written the wrong way round. True when reported.
bool CheckSwapped(const BarLines& bars, const BarLine& line, const AlignedBars& aligned, FileReport& report) {
  if (aligned.size() < 4) return false;
  const std::string_view key = ColumnOf(bars, aligned, 0);
  const std::string_view name = ColumnOf(bars, aligned, 1);
  const std::string_view reading = ColumnOf(bars, aligned, 2);
  if (!IsKanaAlone(name) || reading.empty() || IsKanaAlone(reading) || NormalizeDictionaryName(reading) != key) {
    return false;
  }
  const std::string_view extra = aligned.size() > 4 ? ColumnOf(bars, aligned, 3) : std::string_view();
  const std::string entry = "|" + std::string(key) + "|" + std::string(reading) + "|" + std::string(name) + "|" +
                            std::string(extra) + "|";
  report.Add(Severity::kProblem, line.number, kSwappedColumns, {std::string(name), std::string(reading), entry},
             line.text, aligned[1] - line.offset);
  return true;
}

// Line shape, closing bar, columns and key of every line; the count of
// entries. Marks the lines whose name and reading are swapped.
void CheckLines(const BarLines& bars, KeyFormTest& key_form, FileReport& report, std::vector<bool>& swapped) {
  for (const BarLine line : bars.lines()) {
    const AlignedBars aligned = bars.Aligned(line);
    if (!CheckLineShape(line, aligned, kAuthorForm, report)) continue;
    ++report.entries;
    CheckColumns(bars, line, aligned, report);
    swapped[line.number - 1] = CheckSwapped(bars, line, aligned, report);
    const std::string_view key = ColumnOf(bars, aligned, 0);
    if (key.empty()) {
      report.Add(Severity::kProblem, line.number, kEmptyKey, {}, line.text);
    } else if (!key_form(key)) {
      const std::string normalized = NormalizeDictionaryName(key);
      if (normalized.empty()) {
        report.Add(Severity::kProblem, line.number, kKeyFormEmpty, {std::string(key)}, line.text);
      } else {
        report.Add(Severity::kProblem, line.number, kKeyNotInKeyForm, {std::string(key), normalized}, line.text);
      }
    }
  }
}

// A finding of the lookups, kept until the walk is done and every text's
// first place is known.
struct Capture {
  const BarTextIndex::Entry* entry;
  std::uint32_t key_bar;  // the opening bar of a key line's key (32 bits, as in BarLines)
  bool key_line;
};

void ReportCapturedKey(const BarLines& bars, const BarTextIndex::Entry& entry, std::size_t key_bar,
                       std::string_view name, FileReport& report) {
  if (entry.first_is_key) {
    ReportLosingKey(bars, entry, key_bar, AuthorColumnNames(), report);
    return;
  }
  const Place key = bars.PlaceOf(key_bar);
  const Place first = bars.PlaceOf(entry.first);
  report.Add(Severity::kProblem, key.line.number, kKeyCaptured,
             {std::string(bars.text().substr(key_bar + 1, entry.length)), Number(first.line.number),
              DescribePlace(first, AuthorColumnNames()), std::string(name)},
             key.line.text, key_bar - key.line.offset);
}

// A text in key form that stands first in a column other than a key column
// and has no key line: a credit written so is caught there. Of a name
// column, a problem with the line to add; of a reading or an extra text, a
// note, listed when such a credit is likely: a text in kana alone is a
// reading, not a name.
void ReportCapturedName(const BarLines& bars, const BarTextIndex::Entry& entry, std::string_view name,
                        const std::vector<bool>& swapped, FileReport& report) {
  const Place first = bars.PlaceOf(entry.first);
  const std::string text(bars.text().substr(entry.first + 1, entry.length));
  const std::size_t at = entry.first - first.line.offset;
  const std::string place = DescribePlace(first, AuthorColumnNames());
  if (entry.name == 0) {
    report.Add(IsKanaAlone(text) ? Severity::kQuietNote : Severity::kNote, first.line.number, kKeyFormColumn,
               {text, place, std::string(name)}, first.line.text, at);
  } else if (!(entry.name == entry.first + 1 && swapped[first.line.number - 1])) {
    report.Add(Severity::kProblem, first.line.number, kNameWithoutKey,
               {text, place, std::string(name), AuthorEntryFor(bars, entry.name - 1, text)}, first.line.text, at);
  }
}

// Every text between bars goes into the index at its first place; key lines
// whose key stands first somewhere else, and texts that only columns other
// than the key hold, are reported once the walk is done.
void CheckLookups(const BarLines& bars, KeyFormTest& key_form, const std::vector<bool>& swapped,
                  FileReport& report) {
  BarTextIndex index(bars.text(), bars.bars().size());
  std::vector<Capture> captures;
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
      if (!first) captures.push_back({&entry, static_cast<std::uint32_t>(from), true});
      if (entry.key == 0) entry.key = static_cast<std::uint32_t>(from + 1);
      return;
    }
    if (column == 1 && entry.name == 0) entry.name = static_cast<std::uint32_t>(from + 1);
    if (!entry.listed) {
      entry.listed = true;
      captures.push_back({&entry, 0, false});
    }
  });
  // A credit written as the text gets the name column after the text's first
  // place, as the plug-in reads it.
  for (const Capture& c : captures) {
    const std::string_view name = bars.FirstColumnAfter(c.entry->first + c.entry->length + 2);
    if (c.key_line) {
      ReportCapturedKey(bars, *c.entry, c.key_bar, name, report);
    } else if (c.entry->key == 0) {
      ReportCapturedName(bars, *c.entry, name, swapped, report);
    }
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
  const AlignedBars aligned = bars.Aligned(place.line);
  std::string entry = "|" + std::string(text) + "|";
  for (std::size_t column = 1; column < kAuthorColumns; ++column) {
    if (column + 1 < aligned.size()) entry += ColumnOf(bars, aligned, column);
    entry += "|";
  }
  return entry;
}

FileReport CheckAuthorDictionary(std::string raw) {
  FileReport report(kAuthorDictionaryFile, true);
  const DictionaryFile file(std::move(raw), report);
  if (file.foreign()) return report;
  const BarLines& bars = file.bars();
  KeyFormTest key_form;
  std::vector<bool> swapped(bars.line_count(), false);
  CheckLines(bars, key_form, report, swapped);
  CheckLookups(bars, key_form, swapped, report);
  return report;
}

}  // namespace bk::check
