#include "check-data/key_form.h"

#include <string>

#include "contributors/dictionary_name.h"
#include "text/lead_byte.h"

namespace bk::check {

std::uint8_t KeyFormTest::ClassOf(std::string_view character) {
  const std::size_t index = character.size() == 1
                                ? static_cast<unsigned char>(character[0])
                                : 256 + static_cast<unsigned char>(character[0]) * 256u +
                                      static_cast<unsigned char>(character[1]);
  std::uint8_t& known = classes_[index];
  if (known != kUnknown) return known;
  if (NormalizeDictionaryName(character) == character) {
    known = kStays;
  } else if (character.size() == 1 && IsLeadByte(static_cast<unsigned char>(character[0]))) {
    known = kDepends;  // a first byte alone ends a text; in the middle it would pair up
  } else {
    // Trimming touches only the ends: control characters stay in the middle.
    const std::string middle = "A" + std::string(character) + "A";
    known = NormalizeDictionaryName(middle) == middle ? kDepends : kChanges;
  }
  return known;
}

bool KeyFormTest::operator()(std::string_view text) {
  bool depends = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLengthAt(text, i);
    const std::uint8_t c = ClassOf(text.substr(i, length));
    if (c == kChanges) return false;
    depends |= c == kDepends;
    i += length;
  }
  return !depends || NormalizeDictionaryName(text) == text;
}

}  // namespace bk::check
