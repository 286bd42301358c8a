// A small value per character of code page 932, worked out the first time
// the character is met: a file of some megabytes holds only a few thousand
// different characters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace bk::check {

class CharacterMemo {
 public:
  // The value of a character (one byte, or a first byte and the byte after
  // it); work(character) gives it the first time and must not give 0.
  template <class Work>
  std::uint8_t Get(std::string_view character, Work&& work) {
    const std::size_t index = character.size() == 1
                                  ? static_cast<unsigned char>(character[0])
                                  : 256 + static_cast<unsigned char>(character[0]) * 256u +
                                        static_cast<unsigned char>(character[1]);
    std::uint8_t& value = values_[index];
    if (value == 0) value = work(character);
    return value;
  }

 private:
  std::array<std::uint8_t, 256 + 256 * 256> values_{};  // 0: not worked out yet
};

}  // namespace bk::check
