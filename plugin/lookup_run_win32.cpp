#include "plugin/lookup_run.h"

#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contributors/author_dictionary.h"
#include "contributors/label_dictionary.h"
#include "page/parse_product_page.h"
#include "platform/files.h"
#include "book/book_steps.h"
#include "plugin/executable_dir.h"
#include "plugin/host_services.h"
#include "record/line_rules.h"
#include "plugin/message_dialog.h"
#include "plugin/message_pump.h"
#include "plugin/messages.h"
#include "plugin/module_state.h"
#include "plugin/run_messages.h"
#include "record/record.h"
#include "record/record_defaults.h"
#include "record/result_line.h"
#include "record/site.h"
#include "plugin/wait_window.h"
#include "platform/clock.h"
#include "plugin/product.h"
#include "runlog/kept_pages.h"
#include "runlog/log_file.h"
#include "runlog/notes.h"
#include "text/ansi_text.h"
#include "text/lines.h"

namespace bk {
namespace {

using plugin_text::kNoCodes;
using plugin_text::kNotConnected;

// What a run holds until its end, released whatever way the run ends.
struct RunResources {
  HostServices host;
  std::unique_ptr<TfrmWait> wait_window;
  bool dictionaries_loaded = false;

  RunResources() = default;
  RunResources(const RunResources&) = delete;
  RunResources& operator=(const RunResources&) = delete;
  ~RunResources() {
    wait_window.reset();
    ReleaseHostServices(host);
    if (dictionaries_loaded) {
      FreeAuthorDictionary(HeldDictionaries.author);
      FreeLabelDictionary(HeldDictionaries.label);
    }
  }
};

struct RunFiles {
  std::string page;      // where the host writes the downloaded page
  std::string settings;  // the host's Setting.ini
};

// The run's log and what it has kept of the pages that gave no book.
struct RunNotes {
  RunLog log;
  KeepBudget kept;
};

// The log's bookkeeping never changes the run: lack of memory for it only
// leaves the log short.
template <typename Step>
void Note(Step&& step) noexcept {
  try {
    step();
  } catch (...) {
  }
}

enum class CodeOutcome { kNoLine, kLine, kNotConnected };

// The host's answer, copied at once; null reads as empty.
std::string CheckCode(const HostServices& host, const std::string& code) {
  const char* answer = host.ISBNChkFunc(code.c_str());
  return answer != nullptr ? answer : "";
}

// A page that gave no book is kept for the user to look at; Stop pressed
// while it was read cut it short, which is no fault of the page.
void NotePageWithoutTitle(RunNotes& notes, CodeEntry& entry, const std::string& page, const std::string& code) {
  if (StopRequested) {
    NoteStoppedInPage(entry);
  } else {
    NoteNoTitle(entry, KeepPage(WorkDir, page, code, notes.kept));
  }
}

// Looks up one code into Book; on success appends its result line. What
// became of it goes into its log entry.
CodeOutcome LookUpCode(RunResources& run, const RunFiles& files, std::string& code,
                       std::vector<std::string>& lines, RunNotes& notes, CodeEntry& entry) {
  run.dictionaries_loaded = true;
  const Lookup lookup{Book, WorkDir, HeldDictionaries, StopRequested};
  BeginBook(lookup, code);
  ApplyShortLineRule(Book);

  code = CheckCode(run.host, Book[field::Isbn]);
  Note([&] { entry.code = code; });
  if (code.empty()) {
    Note([&] { NoteNotAccepted(entry); });
    return CodeOutcome::kNoLine;
  }
  const std::string address = std::string(site::kPageHost) + site::kPagePath + code;
  // The answer is a one-byte boolean: the rest of the register is whatever
  // the host left there.
  if ((run.host.InternetConnectFunc(address.c_str()) & 0xFF) == 0) {
    ShowRunMessage(AnsiText<kNotConnected>(), run.wait_window->Handle());
    return CodeOutcome::kNotConnected;
  }
  // A failed download leaves no file, so the previous book's page must not be
  // there to be read under this code.
  platform::DeleteFileIfPresent(files.page);
  run.host.HTTPDownloadFunc(files.page.c_str(), address.c_str());
  if (!platform::FileExists(files.page)) {
    Note([&] { NoteNoPage(entry); });
    return CodeOutcome::kNoLine;
  }
  Book[field::PageUrl] = address;
  // Fetched twice on purpose: the first fetch only tells whether the site has
  // a page for the code, and the parser reads the second copy. The host's
  // services see the same calls in the same order as the plug-in has always
  // made; what the host does on each call is its own, so none is left out.
  run.host.HTTPDownloadFunc(files.page.c_str(), address.c_str());
  // What the page costs stays with this book: a page too large for memory
  // gets no line, as a page without a title, and the run goes on with the
  // next code. (The user's own files were read above; lack of memory there
  // ends the run.)
  PageAuthorNames page_names;
  try {
    const std::optional<PageAuthorNames> parsed = ParseProductPage(lookup, files.page, site::kImagePrefix);
    if (!parsed) {
      Note([&] { NotePageWithoutTitle(notes, entry, files.page, code); });
      return CodeOutcome::kNoLine;
    }
    page_names = *parsed;
    // The host's code check is asked twice more, as the host has always been
    // asked here, and only the second answer is kept; neither changes the
    // record. The first call is no slip: the host may act on every call.
    CheckCode(run.host, Book[field::Isbn]);
    code = CheckCode(run.host, Book[field::Isbn]);
    ApplyLongLineRule(Book);
    CompleteBook(Book, HeldDictionaries.label);
    FillRecordDefaults(Book, files.settings);
    lines.push_back(ResultLine(Book));
  } catch (const std::bad_alloc&) {
    Book.Clear();
    Note([&] { NoteOutOfMemory(entry, KeepPage(WorkDir, files.page, code, notes.kept)); });
    return CodeOutcome::kNoLine;
  } catch (const std::length_error&) {
    // A size beyond what the address space can hold.
    Book.Clear();
    Note([&] { NoteOutOfMemory(entry, KeepPage(WorkDir, files.page, code, notes.kept)); });
    return CodeOutcome::kNoLine;
  }
  Note([&] {
    entry.code = code;
    NoteBook(notes.log, entry, Book, page_names);
  });
  return CodeOutcome::kLine;
}

// Looks up every code of the list; how the loop ended. An error ends the run
// with the message the user is shown.
RunEnd LookUpCodes(RunResources& run, const RunFiles& files, std::vector<std::string>& code_list,
                   std::vector<std::string>& lines, RunNotes& notes) {
  const int total = static_cast<int>(code_list.size());
  for (int i = 0; i < total; ++i) {
    ProcessPendingMessages(run.wait_window->Handle());
    if (StopRequested) return RunEnd::kStopped;
    run.wait_window->ShowProgress(i + 1, total);
    const std::string input_line = code_list[i];
    CodeEntry unlogged;  // stands in when the log could not be made
    CodeEntry& entry = i < static_cast<int>(notes.log.codes.size()) ? notes.log.codes[i] : unlogged;
    CodeOutcome outcome;
    try {
      outcome = LookUpCode(run, files, code_list[i], lines, notes, entry);
    } catch (...) {
      Note([&] { NoteFailedAt(entry); });
      throw RunFailure(RunErrorMessage(std::current_exception(), input_line));
    }
    if (outcome == CodeOutcome::kNotConnected) return RunEnd::kNoConnection;
  }
  // Stop pressed during the last page.
  return StopRequested ? RunEnd::kStopped : RunEnd::kAllLookedUp;
}

}  // namespace

void RunLookup(std::string_view work_dir, std::string_view result_path, const char* codes) {
  StopRequested = false;  // a stop ends one run, not every later one
  WorkDir = work_dir;
  platform::DeleteFileIfPresent(result_path);
  Note([] { RemoveKeptPages(WorkDir); });  // this lookup's folder holds this lookup's pages
  std::vector<std::string> code_list;
  if (codes != nullptr) {
    for (std::string_view line : SplitLines(codes)) code_list.emplace_back(line);
  }
  RunNotes notes;
  Note([&] { notes.log = StartRunLog(product::kVersion, platform::Now(), result_path, code_list); });
  // Every way the run ends writes the log, with the message that ended it:
  // no codes, no host, no connection, an error.
  const auto end_log = [&](RunEnd how, std::string_view message, int result_lines) {
    Note([&] { EndRunLog(notes.log, how, message, result_lines); });
    WriteRunLog(WorkDir, notes.log);
  };
  if (code_list.empty()) {
    end_log(RunEnd::kFailed, AnsiText<kNoCodes>(), 0);
    ShowRunMessage(AnsiText<kNoCodes>());
    return;
  }

  RunResources run;
  try {
    const Binding binding = BindHostServices(run.host);
    if (!binding.bound) {
      end_log(RunEnd::kFailed, binding.shown, 0);
      return;
    }
    run.wait_window = std::make_unique<TfrmWait>();
    run.wait_window->Show();
    const RunFiles files{WorkDir + "Temp.html", ExecutableDirectory() + std::string(kSettingsFile)};
    std::vector<std::string> lines;
    const RunEnd how = LookUpCodes(run, files, code_list, lines, notes);
    WriteResultFile(result_path, lines);
    end_log(how, how == RunEnd::kNoConnection ? AnsiText<kNotConnected>() : "", static_cast<int>(lines.size()));
  } catch (...) {
    // The same message the host's caller shows for this error.
    std::string message;
    Note([&] { message = RunErrorMessage(std::current_exception(), ""); });
    end_log(RunEnd::kFailed, message, 0);
    throw;
  }
}

}  // namespace bk
