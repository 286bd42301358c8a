// The collation form that the sorted credit list keys on (LCMapStringA with
// LCMAP_SORTKEY) must order names as CompareStringA does, equal ones
// included, or the list would keep a different set of names.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/locale.h"

namespace bk::platform {
namespace {

int Sign(int r) { return (r > 0) - (r < 0); }

TEST(SortKeyWin32, OrdersAsTheComparison) {
  // Role digits, letters in both cases and widths, the word-sort characters,
  // symbols, kana of every form with voiced marks and long vowel marks,
  // kanji and brackets.
  const char* const pool[] = {
      "1", "5", "a", "A", "z", " ", "-", "'", ".", "[", "]",
      "\x82\x60", "\x82\x81",                          // Ａ ａ
      "\x82\xA0", "\x82\xA9", "\x82\xAA",              // あ か が
      "\x83\x41", "\x83\x40", "\x83\x4A", "\x83\x4B",  // ア ァ カ ガ
      "\xB1", "\xB6", "\xDE", "\xB0",                  // ｱ ｶ ﾞ ｰ
      "\x81\x5B", "\x81\x45", "\x81\x6D", "\x81\x6E",  // ー ・ ［ ］
      "\x88\x9F", "\x8E\x52", "\x93\x63", "\x96\xEC",  // 亜 山 田 野
  };
  std::mt19937 rng(1204);
  std::vector<std::string> names;
  for (int i = 0; i < 1500; ++i) {
    std::string s;
    for (unsigned k = 1 + rng() % 6; k > 0; --k) s += pool[rng() % std::size(pool)];
    names.push_back(s);
  }
  const LocaleOps& ops = Win32Locale();
  std::vector<std::string> keys;
  for (const std::string& name : names) keys.push_back(ops.sort_key(name));
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j : {i, (i + 1) % names.size(), (i * 7919) % names.size(), (i * 31 + 7) % names.size()}) {
      const int order = Sign(ops.compare_ignore_case(names[i], names[j]));
      ASSERT_EQ(Sign(keys[i].compare(keys[j])), order) << names[i] << " | " << names[j];
    }
  }
  const char* const same[][2] = {{"1abc", "1ABC"}, {"1\x82\x60", "1\x82\x81"}, {"1A-B", "1a-b"}};
  for (const auto& pair : same) EXPECT_EQ(ops.sort_key(pair[0]), ops.sort_key(pair[1])) << pair[0];
}

}  // namespace
}  // namespace bk::platform
