// UTF-8 at the edges of the system: test sources, the terminal. The system
// itself works on code page 932 bytes.
#pragma once

#include <string>
#include <string_view>

namespace bk {

// UTF-8 <-> UTF-16. A pair of surrogates becomes one code point; a lone
// surrogate is written as it is. A truncated sequence at the end of the
// UTF-8 text takes the bits it has.
std::u16string Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::u16string_view wide);

// The length of the UTF-8 sequence at the start of text and its code point;
// 0 when the bytes are not a well-formed sequence (overlong, a surrogate,
// beyond U+10FFFF, cut short). Inline, as telling a file's encoding decodes
// every character of it.
inline std::size_t DecodeUtf8(std::string_view text, char32_t& code_point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2, least = 0x80, code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, least = 0x800, code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4, least = 0x10000, code_point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = code_point >= 0xD800 && code_point < 0xE000;
  return code_point >= least && code_point <= 0x10FFFF && !surrogate ? length : 0;
}

// Code page 932 <-> UTF-8, through the platform's conversion.
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace bk
