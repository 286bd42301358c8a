#include "check-data/settings_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "check-data/messages.h"
#include "check-data/saved_encoding.h"
#include "platform/locale.h"
#include "record/record.h"
#include "record/record_defaults.h"
#include "text/ascii_case.h"
#include "text/lines.h"
#include "text/substring.h"

namespace bk::check {
namespace {

// A key written this close to a known one is taken as a slip of the pen.
constexpr std::size_t kMisspeltDistance = 2;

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

// The profile reader takes a byte-order mark as the encoding of the file;
// without one, it reads the bytes as code page 932.
bool IsMisread(SavedEncoding saved) { return saved.encoding != Encoding::kCodePage932 && !saved.mark; }

// Section and key names are compared as the profile reader does: ignoring
// ASCII case.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Edits (insert, delete, replace a letter) from a to b, ignoring ASCII case.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const bool same = AsciiLower(a[i - 1]) == AsciiLower(b[j - 1]);
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The known key nearest to key.
std::string_view NearestKey(std::string_view key) {
  std::string_view nearest = kStatusDefaults[0].key;
  for (const StatusDefault& d : kStatusDefaults) {
    if (Distance(key, d.key) < Distance(key, nearest)) nearest = d.key;
  }
  return nearest;
}

// Keys of section "Entry" that the run never reads: a misspelt one is a
// problem, with the key meant; another is the host's own, a note.
void CheckKeys(std::string_view raw, FileReport& report) {
  bool in_entry = false;
  std::size_t number = 0;
  for (std::string_view line : SplitLines(raw)) {
    ++number;
    const std::string trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      const std::size_t close = trimmed.rfind(']');
      in_entry = close != std::string::npos && SameName(Trim(trimmed.substr(1, close - 1)), kSettingsSection);
      continue;
    }
    const std::size_t eq = trimmed.find('=');
    if (!in_entry || eq == std::string::npos) continue;
    const std::string key = Trim(trimmed.substr(0, eq));
    const bool known = std::any_of(std::begin(kStatusDefaults), std::end(kStatusDefaults),
                                   [&](const StatusDefault& d) { return SameName(key, d.key); });
    if (known) continue;
    const std::string_view nearest = NearestKey(key);
    if (Distance(key, nearest) <= kMisspeltDistance) {
      report.Add(Severity::kProblem, number, kMisspeltKey, {key, std::string(nearest)}, line);
    } else {
      report.Add(Severity::kQuietNote, number, kUnknownKey, {key}, line);
    }
  }
}

}  // namespace

FileReport CheckSettings(std::string_view path, std::string_view raw) {
  FileReport report(kSettingsFile, true);
  const SavedEncoding saved = EncodingOf(raw);
  if (IsMisread(saved) && ReportForeignEncoding(raw, saved, kSettingsConsequence, report)) return report;
  CheckKeys(raw, report);
  // The values exactly as a run fills them into an empty record.
  TBase book;
  FillRecordDefaults(book, path);
  std::vector<std::string_view> shown;  // both tax fields share one key
  std::size_t written = 0;
  for (const StatusDefault& d : kStatusDefaults) {
    if (std::find(shown.begin(), shown.end(), d.key) != shown.end()) continue;
    shown.push_back(d.key);
    const bool is_written = IsWritten(path, d.key);
    written += is_written ? 1 : 0;
    report.Add(Severity::kInfo, 0, is_written ? kSettingValue : kSettingDefault,
               {d.key, std::string(FieldName(d.field)), book[d.field]});
  }
  report.summary = FillQuoted(kSettingsSummary, {Number(written)});
  return report;
}

}  // namespace bk::check
