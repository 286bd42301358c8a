/*
 * Turns check-data's check of a working folder into the window's finding items and summary text.
 * Both go through Shown, so the list and the summary cover the same files in the same order.
 */
#include "tool/finding_items.h"

namespace bk::tool {
namespace {

// check-data shows only the settings' report when the folder holds no data
// file.
bool Shown(const check::WorkDirCheck& check, const check::FileReport& report) {
  // Compares addresses, so only the last report object itself counts. It is called only while
  // looping over check.reports, so back() always has an element.
  return check.data_files || &report == &check.reports.back();
}

}  // namespace

std::vector<FindingItem> FindingItems(const check::WorkDirCheck& check, bool all_notes) {
  std::vector<FindingItem> items;
  for (const check::FileReport& report : check.reports) {
    if (!Shown(check, report)) continue;
    for (const check::ReportRow& row : check::ReportRows(report, all_notes)) {
      FindingItem item{report.name, row.line, check::KindWord(row.severity), row.message};
      // Each extra text follows the message after two spaces, keeping the finding on one list row.
      for (const std::string& text : row.texts) item.message += "  " + text;
      items.push_back(std::move(item));
    }
  }
  return items;
}

std::string FindingsSummary(std::string_view work_dir, const check::WorkDirCheck& check, bool all_notes) {
  std::string text;
  for (const check::FileReport& report : check.reports) {
    if (Shown(check, report)) text += check::SummaryLine(report) + "\n";
  }
  return text + check::WorkDirClosing(work_dir, check, all_notes);
}

}  // namespace bk::tool
