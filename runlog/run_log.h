// The run log: what became of every line of the code list in one lookup,
// the names that got no reading, and how the run ended. The run fills it as
// it goes and writes it to booklookup-log.txt in the working folder at its
// end (log_file.h); its text is laid out in log_text.h.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"

namespace bk {

// What became of one line of the code list; each has its word in the log.
enum class Outcome {
  kBook,          // 取得: a result line was made
  kNotAccepted,   // 対象外: the host's code check gave no code (an empty line too)
  kNoPage,        // ページなし: no page came back
  kNoTitle,       // 書名なし: the page had no item title
  kOutOfMemory,   // メモリ不足: the page was too large for memory
  kNotLookedUp,   // 未検索: the run ended before this code was looked up
};

struct CodeEntry {
  std::string input;      // the line as given, code page 932
  std::string code;       // the host's answer; empty when it gave none or was not asked
  Outcome outcome = Outcome::kNotLookedUp;
  std::string detail;     // the title for a book, otherwise what happened and what to do
  std::string kept_page;  // the kept page, relative to the working folder; empty when none
};

// A name stored as Author1 or Author2 with an empty reading.
struct UnreadName {
  std::string name;
  std::string key_form;  // what an AuthDB.dat line for it must start with, between bars
};

struct RunLog {
  std::string version;  // the plug-in's
  platform::LocalTime started;
  std::string result_path;
  int result_lines = 0;  // lines in the result file; 0 when none was written
  std::string ending;    // how the run ended: a sentence, or the message that ended it
  std::vector<CodeEntry> codes;
  std::vector<UnreadName> unread_names;
};

}  // namespace bk
