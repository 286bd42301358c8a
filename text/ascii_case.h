// ASCII-only case folding, for markup words (tags, attribute names) that a
// page may write in any case. Bytes other than A-Z are left as they are, so
// two-byte characters are never touched.
#pragma once

#include <algorithm>
#include <string_view>

namespace bk {

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text is the lower-case word written in any ASCII case.
inline bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lower_word) {
  return text.size() == lower_word.size() &&
         std::equal(text.begin(), text.end(), lower_word.begin(), [](char a, char b) { return AsciiLower(a) == b; });
}

}  // namespace bk
