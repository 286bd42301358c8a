// What the run notes in its log as it goes: the outcome of each code, with
// a sentence that says what happened and what the user can do, and how the
// run ended. The texts are code page 932.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contributors/author_dictionary.h"
#include "platform/clock.h"
#include "record/record.h"
#include "runlog/kept_pages.h"
#include "runlog/run_log.h"

namespace bk {

// The outcome's word in the log: 取得, 対象外, ページなし, 書名なし,
// メモリ不足 or 未検索.
std::string OutcomeWord(Outcome outcome);

// A log of the code list's lines, each 未検索 until the run notes it.
RunLog StartRunLog(std::string_view version, const platform::LocalTime& started, std::string_view result_path,
                   const std::vector<std::string>& lines);

// A result line was made of book; its names without a reading are listed,
// under the keys of the names its page gave.
void NoteBook(RunLog& log, CodeEntry& entry, const TBase& book, const PageAuthorNames& page_names);
// The host's code check gave no code.
void NoteNotAccepted(CodeEntry& entry);
void NoteNoPage(CodeEntry& entry);
void NoteNoTitle(CodeEntry& entry, const KeptPage& kept);
void NoteOutOfMemory(CodeEntry& entry, const KeptPage& kept);
// Stop was pressed while the page was read, which then had no title.
void NoteStoppedInPage(CodeEntry& entry);
// An error ended the run while this code was looked up.
void NoteFailedAt(CodeEntry& entry);

enum class RunEnd {
  kAllLookedUp,
  kStopped,       // Stop was pressed
  kNoConnection,  // the host's connection check failed
  kFailed,        // a message ended the run: an error, no codes, no host
};

// How the run ended, with the message it showed for it (none for the first
// two), and the lines written to the result file. The codes not looked up
// are told why; after a failure, the books are told they were not imported.
void EndRunLog(RunLog& log, RunEnd how, std::string_view message, int result_lines);

}  // namespace bk
