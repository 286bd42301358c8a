/*
 * Tells whether a text is made only of kana, taken one character at a time as CharLengthAt cuts
 * it: half-width katakana, hiragana, full-width katakana, a few kana marks, and the ASCII hyphen.
 */
#include "check-data/kana.h"

#include "text/lead_byte.h"

namespace bk::check {
namespace {

bool IsKana(std::string_view c) {
  const auto first = static_cast<unsigned char>(c[0]);
  if (c.size() == 1) return (first >= 0xA6 && first <= 0xDF) || first == '-';  // ｦ-ﾟ
  const auto second = static_cast<unsigned char>(c[1]);
  if (first == 0x82) return second >= 0x9F && second <= 0xF1;          // ぁ-ん
  if (first == 0x83) return second >= 0x40 && second <= 0x96;          // ァ-ヶ
  if (first == 0x81) return second == 0x5B || (second >= 0x4A && second <= 0x4B) ||
                            (second >= 0x52 && second <= 0x55);        // ー ゛゜ ヽヾゝゞ
  return false;
}

}  // namespace

bool IsKanaAlone(std::string_view text) {
  // An empty text counts as no kana.
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLengthAt(text, i);
    if (!IsKana(text.substr(i, length))) return false;
    i += length;
  }
  return true;
}

}  // namespace bk::check
