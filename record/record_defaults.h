#pragma once

#include <string_view>

#include "record/record.h"

namespace bk {

// The host's settings file, in the host's own folder, and its section.
inline constexpr std::string_view kSettingsFile = "Setting.ini";
inline constexpr std::string_view kSettingsSection = "Entry";

// A status field, the key of section "Entry" that fills it and the value
// used when the settings file has no such key.
struct StatusDefault {
  int field;
  const char* key;
  const char* fallback;
};

// In the order they are filled; both tax fields come from the one "TaxSet" key.
inline constexpr int kStatusDefaultCount = 4;
extern const StatusDefault kStatusDefaults[kStatusDefaultCount];

// Fills the purchase, tax and read status fields of book that are still
// empty from section "Entry" of the host's settings file (profile-file
// semantics; a missing file, section or key gives the built-in default).
void FillRecordDefaults(TBase& book, std::string_view settings_path);

}  // namespace bk
