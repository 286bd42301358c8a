#include "record/record_defaults.h"

#include "platform/locale.h"
#include "record/record.h"

namespace bk {

// The keys as the host's Setting.ini spells them ("PurachaseSet"); the host
// has one tax key, which serves both tax fields.
const StatusDefault kStatusDefaults[kStatusDefaultCount] = {
    {field::PurchaseState, "PurachaseSet", "\x8dw\x93\xfc"},  // 購入
    {field::TaxMode, "TaxSet", "0"},
    {field::TaxMode2, "TaxSet", "0"},
    {field::ReadState, "ReadSet", "\x8a\xf9\x93\xc7"},  // 既読
};

void FillRecordDefaults(TBase& book, std::string_view settings_path) {
  for (const StatusDefault& d : kStatusDefaults) {
    if (!book[d.field].empty()) continue;
    book[d.field] =
        platform::Locale().read_profile_string(settings_path, kSettingsSection, d.key, d.fallback);
  }
}

}  // namespace bk
