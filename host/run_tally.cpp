#include "host/run_tally.h"

#include <algorithm>

namespace bk::host {
namespace {

std::string Count(int n, const char* thing) { return std::to_string(n) + " " + thing + (n == 1 ? "" : "s"); }

}  // namespace

RunTally& CurrentRun() {
  static RunTally tally;
  return tally;
}

int ExitStatus(const RunOutcome& outcome) {
  if (outcome.codes_asked == 0) return 0;
  if (!outcome.result_written) return kExitRunError;
  return outcome.books > 0 ? 0 : kExitNoBook;
}

std::string Summary(const RunTally& tally, const RunOutcome& outcome) {
  std::string text =
      "\nSummary: " + Count(outcome.books, "book") + " from " + Count(outcome.codes_asked, "code") + "\n";
  if (outcome.codes_asked == 0) return text + "  no code was given\n";
  for (const std::string& code : tally.rejected) {
    text += "  rejected by the code check: " + (code.empty() ? std::string("(empty line)") : code) + "\n";
  }
  for (const std::string& code : tally.no_page) text += "  no page for " + code + "\n";
  // A code that gives a book is checked three times, any other once.
  const int started = std::max(0, tally.code_checks - 2 * outcome.books);
  const int without_title = started - outcome.books - static_cast<int>(tally.rejected.size()) -
                            static_cast<int>(tally.no_page.size()) - (tally.connection_refused ? 1 : 0);
  const std::string at = std::to_string(started) + " of " + std::to_string(outcome.codes_asked);
  if (!outcome.result_written) {
    return text + "  the run ended on an error " +
           (started == 0 ? std::string("before its first code") : "at code " + at) +
           ", without a result file (the plug-in's message says why)\n";
  }
  const bool stop_pressed = !tally.connection_refused && started < outcome.codes_asked;
  // Stop also ends the page being read, which then has no title.
  if (without_title > 0 && !stop_pressed) text += "  " + Count(without_title, "page") + " without an item title\n";
  if (tally.connection_refused) text += "  stopped at code " + at + ": no connection to the site\n";
  if (stop_pressed) text += "  stopped after code " + at + " (Stop was pressed)\n";
  return text;
}

}  // namespace bk::host
