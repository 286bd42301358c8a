#include "check-data/key_form.h"

#include <string>

#include "contributors/dictionary_name.h"
#include "text/lead_byte.h"

namespace bk::check {

std::uint8_t KeyFormTest::ClassOf(std::string_view character) {
  if (NormalizeDictionaryName(character) == character) return kStays;
  // A first byte alone ends a text; in the middle it would pair up.
  if (character.size() == 1 && IsLeadByte(static_cast<unsigned char>(character[0])))
    return kDepends;
  // Trimming touches only the ends: control characters stay in the middle.
  const std::string middle = "A" + std::string(character) + "A";
  return NormalizeDictionaryName(middle) == middle ? kDepends : kChanges;
}

bool KeyFormTest::operator()(std::string_view text) {
  bool depends = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLengthAt(text, i);
    const std::uint8_t c = classes_.Get(text.substr(i, length), ClassOf);
    if (c == kChanges) return false;
    depends |= c == kDepends;
    i += length;
  }
  return !depends || NormalizeDictionaryName(text) == text;
}

}  // namespace bk::check
