// The tally the host's services keep of one lookup run (what they were asked
// and how they answered), and the summary the host prints from it after the
// run's lines. Not the plug-in's own run log, which the plug-in writes.
#pragma once

#include <string>
#include <vector>

namespace bk::host {

struct RunTally {
  int code_checks = 0;               // ISBNChkFunc calls
  std::vector<std::string> rejected;  // the texts the code check refused (UTF-8)
  std::vector<std::string> no_page;   // "<code>: <why the download failed>" (UTF-8)
  bool connection_refused = false;    // InternetConnectFunc answered false
  std::string fetched;  // address downloaded since the last code check, if any
};

// The tally of the run in progress; the host clears it before each run.
RunTally& CurrentRun();

struct RunOutcome {
  int codes_asked = 0;          // lines of the codes text
  int books = 0;                // lines of the result file
  bool result_written = false;  // this run wrote the result file
};

// The host's exit statuses; the help says what each means
// (host/messages.h). A run gives kExitBookFound when a book was found or no
// code was asked for, kExitNoBook when codes were asked for and none gave a
// book, kExitRunError when the run ended on an error (it wrote no result
// file).
constexpr int kExitBookFound = 0;
constexpr int kExitNoBook = 1;
constexpr int kExitUsage = 2;
constexpr int kExitRunError = 3;
int ExitStatus(const RunOutcome& outcome);

// Books found; the codes the code check rejected; the codes without a page,
// with the reason; how the run stopped, when it stopped early.
std::string Summary(const RunTally& tally, const RunOutcome& outcome);

}  // namespace bk::host
