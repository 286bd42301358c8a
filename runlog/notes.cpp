/*
 * Builds the run log's entry for each code and its ending, as code page 932 sentences taken from
 * log_messages and filled in by FillPlaces. StartRunLog makes one entry per line of the list, each
 * not looked up. The Note functions then set an entry's outcome and detail as the run reaches that
 * code. EndRunLog comes last: it fills only the details still left empty, and after a failure it
 * marks the books already noted.
 */
#include "runlog/notes.h"

#include "runlog/messages.h"
#include "runlog/unread_names.h"
#include "text/ansi_text.h"
#include "text/fill_places.h"

namespace bk {
namespace {

using namespace log_messages;

// Why a code was not looked up, in the order of RunEnd.
constexpr std::string_view kNotLookedUpBecause[] = {"", kAfterStop, kAfterNoConnection, kAfterFailure};

// The page's sentence goes after the outcome's sentence. A failed copy gives the plain sentence
// when no system reason came back, and otherwise puts the reason in %1.
std::string KeptSentence(const KeptPage& kept) {
  switch (kept.status) {
    case KeptPage::Status::kKept:
      return FillPlaces(AnsiText<kKept>(), {kept.path});
    case KeptPage::Status::kOverLimit:
      return AnsiText<kOverLimit>();
    case KeptPage::Status::kNoName:
      return AnsiText<kNoName>();
    case KeptPage::Status::kNameTaken:
      return AnsiText<kNameTaken>();
    case KeptPage::Status::kFailed:
      break;
  }
  return kept.reason.empty() ? AnsiText<kNotSaved>() : FillPlaces(AnsiText<kNotSavedBecause>(), {kept.reason});
}

// The kept-page column takes kept.path as it is.
void NotePageWithoutBook(CodeEntry& entry, Outcome outcome, const std::string& sentence, const KeptPage& kept) {
  entry.outcome = outcome;
  entry.detail = sentence + KeptSentence(kept);
  entry.kept_page = kept.path;
}

}  // namespace

// Looks up the converted word by the enum's value, so kOutcomeWords must stay in Outcome's order.
std::string OutcomeWord(Outcome outcome) { return AnsiTexts<kOutcomeWords>()[static_cast<int>(outcome)]; }

RunLog StartRunLog(std::string_view version, const platform::LocalTime& started, std::string_view result_path,
                   const std::vector<std::string>& lines) {
  RunLog log;
  log.version = version;
  log.started = started;
  log.result_path = result_path;
  log.codes.reserve(lines.size());
  // An empty detail marks an entry the run never noted, and EndRunLog relies on that.
  for (const std::string& line : lines) log.codes.push_back({line, "", Outcome::kNotLookedUp, "", ""});
  return log;
}

void NoteBook(RunLog& log, CodeEntry& entry, const TBase& book, const PageAuthorNames& page_names) {
  entry.outcome = Outcome::kBook;
  entry.detail = book[field::Title];
  AddUnreadNames(book, page_names, log.unread_names);
}

void NoteNotAccepted(CodeEntry& entry) {
  entry.outcome = Outcome::kNotAccepted;
  // An empty line gets its own sentence instead of the hint to look for a typo.
  entry.detail = entry.input.empty() ? AnsiText<kEmptyLine>() : AnsiText<kNotAccepted>();
}

void NoteNoPage(CodeEntry& entry) {
  entry.outcome = Outcome::kNoPage;
  entry.detail = AnsiText<kNoPage>();
}

void NoteNoTitle(CodeEntry& entry, const KeptPage& kept) {
  NotePageWithoutBook(entry, Outcome::kNoTitle, AnsiText<kNoTitle>(), kept);
}

void NoteOutOfMemory(CodeEntry& entry, const KeptPage& kept) {
  NotePageWithoutBook(entry, Outcome::kOutOfMemory, AnsiText<kOutOfMemory>(), kept);
}

// The detail is set here, so EndRunLog keeps this sentence and does not give the run-end reason.
void NoteStoppedInPage(CodeEntry& entry) {
  entry.outcome = Outcome::kNotLookedUp;
  entry.detail = AnsiText<kStoppedInPage>();
}

void NoteFailedAt(CodeEntry& entry) {
  entry.outcome = Outcome::kNotLookedUp;
  entry.detail = AnsiText<kFailedAt>();
}

void EndRunLog(RunLog& log, RunEnd how, std::string_view message, int result_lines) {
  log.result_lines = result_lines;
  // kNoConnection and kFailed both log the message that was shown, as it is.
  log.ending = how == RunEnd::kAllLookedUp ? AnsiText<kAllLookedUp>()
               : how == RunEnd::kStopped   ? AnsiText<kStopped>()
                                           : std::string(message);
  for (CodeEntry& entry : log.codes) {
    // kNotLookedUpBecause is indexed by RunEnd. For example, kNoConnection, which is 2, gives
    // kAfterNoConnection.
    if (entry.outcome == Outcome::kNotLookedUp && entry.detail.empty()) {
      entry.detail = AnsiTexts<kNotLookedUpBecause>()[static_cast<int>(how)];
    } else if (entry.outcome == Outcome::kBook && how == RunEnd::kFailed) {
      entry.detail += AnsiText<kNotImported>();
    }
  }
}

}  // namespace bk
