// Texts written in kana alone, as readings are.
#pragma once

#include <string_view>

namespace bk::check {

// True for a text of hiragana, katakana (either width), the prolonged sound
// mark ("ー", or "-" as the key form writes it), the voicing marks and the
// iteration marks only; false for the empty text.
bool IsKanaAlone(std::string_view text);

}  // namespace bk::check
