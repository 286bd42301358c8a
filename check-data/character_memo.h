// A small value per character of code page 932, worked out the first time
// the character is met: a file of some megabytes holds only a few thousand
// different characters. The two-byte characters of a first byte get their
// row when the first of them is met, so that a small file, which meets few
// first bytes, does not pay for clearing the values of all 65,536.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace bk::check {

class CharacterMemo {
 public:
  // The value of a character (one byte, or a first byte and the byte after
  // it); work(character) gives it the first time and must not give 0.
  template <class Work>
  std::uint8_t Get(std::string_view character, Work&& work) {
    const auto first = static_cast<unsigned char>(character[0]);
    std::uint8_t* value = &single_[first];
    if (character.size() > 1) {
      std::unique_ptr<Row>& row = rows_[first];
      if (!row) row = std::make_unique<Row>();
      value = &(*row)[static_cast<unsigned char>(character[1])];
    }
    if (*value == 0) *value = work(character);
    return *value;
  }

 private:
  using Row = std::array<std::uint8_t, 256>;  // values 0: not worked out yet
  Row single_{};
  std::array<std::unique_ptr<Row>, 256> rows_;
};

}  // namespace bk::check
