#include "host/run_tally.h"

#include <algorithm>
#include <string_view>

#include "host/messages.h"
#include "text/fill_places.h"

namespace bk::host {
namespace {

// "1 book", "2 books".
std::string Counted(int n, std::string_view one, std::string_view many) {
  return FillPlaces(n == 1 ? one : many, {std::to_string(n)});
}

}  // namespace

RunTally& CurrentRun() {
  static RunTally tally;
  return tally;
}

int ExitStatus(const RunOutcome& outcome) {
  if (outcome.codes_asked == 0) return kExitBookFound;
  if (!outcome.result_written) return kExitRunError;
  return outcome.books > 0 ? kExitBookFound : kExitNoBook;
}

std::string Summary(const RunTally& tally, const RunOutcome& outcome) {
  std::string text = FillPlaces(kSummary, {Counted(outcome.books, kOneBook, kBooks),
                                           Counted(outcome.codes_asked, kOneCode, kCodes)});
  if (outcome.codes_asked == 0) return text + std::string(kNoCodeGiven);
  for (const std::string& code : tally.rejected) text += FillPlaces(kRejected, {code.empty() ? kEmptyLine : std::string_view(code)});
  for (const std::string& code : tally.no_page) text += FillPlaces(kNoPage, {code});
  // A code that gives a book is checked three times, any other once.
  const int started = std::max(0, tally.code_checks - 2 * outcome.books);
  const int without_title = started - outcome.books - static_cast<int>(tally.rejected.size()) -
                            static_cast<int>(tally.no_page.size()) - (tally.connection_refused ? 1 : 0);
  const std::string at = std::to_string(started);
  const std::string of = std::to_string(outcome.codes_asked);
  if (!outcome.result_written) {
    return text + (started == 0 ? std::string(kErrorBeforeFirstCode) : FillPlaces(kErrorAtCode, {at, of}));
  }
  const bool stop_pressed = !tally.connection_refused && started < outcome.codes_asked;
  // Stop also ends the page being read, which then has no title.
  if (without_title > 0 && !stop_pressed) {
    text += FillPlaces(kWithoutTitle, {Counted(without_title, kOnePage, kPages)});
  }
  if (tally.connection_refused) text += FillPlaces(kNoConnection, {at, of});
  if (stop_pressed) text += FillPlaces(kStopPressed, {at, of});
  return text;
}

}  // namespace bk::host
