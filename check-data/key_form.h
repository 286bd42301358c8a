// Whether a text is in key form: NormalizeDictionaryName leaves it as it is.
#pragma once

#include <cstdint>
#include <string_view>

#include "check-data/character_memo.h"

namespace bk::check {

// A dictionary of 100,000 lines has some 400,000 columns to test, too many
// to normalise each one. So each character is normalised once on its own and
// in the middle of a text: a text whose characters all stay as they are is in
// key form, a text with a character that changes in the middle of a text is
// not, and every other text is normalised as a whole.
class KeyFormTest {
 public:
  bool operator()(std::string_view text);

 private:
  enum : std::uint8_t { kStays = 1, kChanges, kDepends };
  static std::uint8_t ClassOf(std::string_view character);

  CharacterMemo classes_;
};

}  // namespace bk::check
