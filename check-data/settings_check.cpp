#include "check-data/settings_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "check-data/messages.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "record/record.h"
#include "record/record_defaults.h"

namespace bk::check {
namespace {

std::string_view FieldName(int field) {
  if (field == field::PurchaseState) return kPurchaseStateName;
  if (field == field::ReadState) return kReadStateName;
  return kTaxModeName;
}

// Whether the key is written: a missing key gives whatever default is asked for.
bool IsWritten(std::string_view path, const char* key) {
  const platform::LocaleOps& locale = platform::Locale();
  return locale.read_profile_string(path, kSettingsSection, key, "") ==
         locale.read_profile_string(path, kSettingsSection, key, "\x01");
}

}  // namespace

FileReport CheckSettings(std::string_view path) {
  FileReport report(kSettingsFile, platform::FileExists(path));
  if (report.present) {
    try {
      platform::ReadWholeFile(path);
    } catch (const platform::FileError& e) {
      report.unreadable = e.what();
      return report;
    }
  }
  // The values exactly as a run fills them into an empty record.
  Book.Clear();
  FillRecordDefaults(path);
  std::vector<std::string_view> shown;  // both tax fields share one key
  std::size_t written = 0;
  for (const StatusDefault& d : kStatusDefaults) {
    if (std::find(shown.begin(), shown.end(), d.key) != shown.end()) continue;
    shown.push_back(d.key);
    const bool is_written = report.present && IsWritten(path, d.key);
    written += is_written ? 1 : 0;
    report.Add(Severity::kInfo, 0,
               Fill(is_written ? kSettingValue : kSettingDefault,
                    {d.key, std::string(FieldName(d.field)), Shown(Book[d.field])}));
  }
  report.summary =
      report.present ? Fill(kSettingsSummary, {Number(written)}) : std::string(kSettingsMissing);
  return report;
}

}  // namespace bk::check
