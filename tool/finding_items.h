// check-data's report of a working folder as the window lists it: one item
// per finding, each with its file, line, kind and message, and the summary
// lines above the list. Built from the rows check-data prints, so the two
// cannot disagree.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check-data/check_work_dir.h"

namespace bk::tool {

struct FindingItem {
  std::string file;
  std::size_t line = 0;  // 0 for the file as a whole
  std::string kind;      // 問題, 注意 or empty for information
  std::string message;   // the message, then the texts shown below it, on one line
};

// The findings of every file check-data shows, in its order. Texts are code
// page 932.
std::vector<FindingItem> FindingItems(const check::WorkDirCheck& check, bool all_notes);

// The summary line of each file shown, and the report's closing lines.
std::string FindingsSummary(std::string_view work_dir, const check::WorkDirCheck& check, bool all_notes);

}  // namespace bk::tool
