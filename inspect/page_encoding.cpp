#include "inspect/page_encoding.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "inspect/messages.h"
#include "text/ascii_case.h"
#include "text/fill_places.h"
#include "text/find_byte.h"
#include "text/utf8.h"

namespace bk {
namespace {

bool IsJapanese(char32_t c) {
  return (c >= 0x3000 && c < 0x3100) ||  // CJK symbols, hiragana, katakana
         (c >= 0x4E00 && c < 0xA000) ||  // CJK ideographs
         (c >= 0xFF00 && c < 0xFFF0);    // full-width and half-width forms
}

bool IsJapaneseUtf8(std::string_view page) {
  bool japanese = false;
  while (!page.empty()) {
    // Plain ASCII, eight bytes at a time.
    std::uint64_t w;
    if (page.size() >= 8 && (std::memcpy(&w, page.data(), 8), (w & 0x8080808080808080ull) == 0)) {
      page.remove_prefix(8);
      continue;
    }
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(page, c);
    if (length == 0) return false;
    japanese = japanese || IsJapanese(c);
    page.remove_prefix(length);
  }
  return japanese;
}

// Offset of the first "charset=" in any ASCII case; npos when there is none.
// It jumps between the page's '=' signs, so the page is not copied.
std::size_t FindCharsetWord(std::string_view page) {
  constexpr std::string_view kWord = "charset";
  for (std::size_t eq = FindByte(page, '=', kWord.size()); eq != std::string_view::npos; eq = FindByte(page, '=', eq + 1)) {
    if (EqualsIgnoringAsciiCase(page.substr(eq - kWord.size(), kWord.size()), kWord)) return eq - kWord.size();
  }
  return std::string_view::npos;
}

// The value of the first "charset=" of the page, as written; empty when none.
std::string DeclaredCharset(std::string_view page) {
  const std::size_t at = FindCharsetWord(page);
  if (at == std::string::npos) return {};
  std::size_t begin = at + 8;
  if (begin < page.size() && (page[begin] == '"' || page[begin] == '\'')) ++begin;
  std::size_t end = begin;
  while (end < page.size() && (std::isalnum(static_cast<unsigned char>(page[end])) || page[end] == '-' ||
                               page[end] == '_' || page[end] == '.' || page[end] == ':')) {
    ++end;
  }
  return std::string(page.substr(begin, end - begin));
}

bool IsShiftJisName(const std::string& charset) {
  static const char* const kNames[] = {"shift_jis", "shift-jis", "sjis", "x-sjis", "ms_kanji",
                                       "csshiftjis", "windows-31j", "cp932", "ms932"};
  return std::any_of(std::begin(kNames), std::end(kNames),
                     [&](const char* name) { return EqualsIgnoringAsciiCase(charset, name); });
}

}  // namespace

std::string EncodingDoubt(std::string_view page) {
  if (IsJapaneseUtf8(page)) return inspect::kUtf8Page;
  const std::string charset = DeclaredCharset(page);
  if (!charset.empty() && !IsShiftJisName(charset)) return FillPlaces(inspect::kDeclaredCharset, {charset});
  return {};
}

}  // namespace bk
