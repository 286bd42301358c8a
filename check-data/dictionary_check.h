// What the three dictionary checks share: reading the file, the shape of its
// lines, and words for a place in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check-data/bar_lines.h"
#include "check-data/bar_text_index.h"
#include "check-data/report.h"

namespace bk::check {

// A dictionary file as the lookups search it (all lines joined, each ended
// by CR LF, cut at a zero byte) with its lines and bars. Reading it counts
// the file's lines and checks their encoding into the report; a file saved
// in another encoding is reported as such and has no lines to check.
class DictionaryFile {
 public:
  DictionaryFile(std::string raw, FileReport& report);
  DictionaryFile(const DictionaryFile&) = delete;
  DictionaryFile& operator=(const DictionaryFile&) = delete;

  bool foreign() const { return foreign_; }
  std::string_view text() const { return bars_.text(); }
  const BarLines& bars() const { return bars_; }

 private:
  bool foreign_;
  bool has_zero_;  // the text ends at the zero byte; the file's lines were checked from its bytes
  std::string text_;
  BarLines bars_;
};

// Reports a line with no bar, with only one, or with text before its first
// bar (form: how an entry is written). True when the line has a key column.
// aligned: the line's aligned bars. Empty lines are passed over.
bool CheckLineShape(const BarLine& line, const AlignedBars& aligned,
                    std::string_view form, FileReport& report);

// "2列目（名前の列）", "2列目「…」の途中": the place by the dictionary's
// column names (the first one is the key column).
std::string DescribePlace(const Place& place, const std::vector<std::string_view>& column_names);

// Reports a key line (its key opens at key_bar) that never wins because the
// first place of its key text is elsewhere: the same key on an earlier line,
// or the text standing between bars somewhere else.
void ReportLosingKey(const BarLines& bars, const BarTextIndex::Entry& entry, std::size_t key_bar,
                     const std::vector<std::string_view>& column_names, FileReport& report);

}  // namespace bk::check
