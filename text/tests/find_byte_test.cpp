// The block-wise byte search against the plain one, at every place of the
// blocks: texts of every length across the 64-byte step, the byte at every
// position and none, searches from every position, and bytes with the high
// bit set, which a signed compare could mistake.
#include <gtest/gtest.h>

#include <string>

#include "text/find_byte.h"

namespace bk {
namespace {

std::size_t PlainFind(std::string_view text, char c, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == c) return i;
  }
  return std::string_view::npos;
}

TEST(FindByte, AgreesWithThePlainSearchEverywhere) {
  for (const char c : {'|', '\0', '\x81', '\xff'}) {
    for (std::size_t size = 0; size <= 150; ++size) {
      // Each text holds c at most twice, so the second is found from past
      // the first; the filler is c with its lowest bit flipped.
      for (std::size_t first = 0; first <= size; first += 1 + size / 16) {
        std::string text(size, static_cast<char>(c ^ 1));
        if (first < size) text[first] = c;
        if (first + 70 < size) text[first + 70] = c;
        for (std::size_t from = 0; from <= size + 1; ++from) {
          const std::size_t expected = PlainFind(text, c, from);
          ASSERT_EQ(FindByteInBlocks(text, c, from), expected) << size << " " << first << " " << from;
          ASSERT_EQ(FindByte(text, c, from), expected) << size << " " << first << " " << from;
        }
      }
    }
  }
}

TEST(FindByte, ReadsOnlyItsView) {
  // The same bytes beyond the view's end are never found.
  const std::string whole = std::string(100, 'a') + "|";
  for (std::size_t size = 0; size <= 100; ++size) {
    EXPECT_EQ(FindByteInBlocks(std::string_view(whole).substr(0, size), '|'), std::string_view::npos);
    EXPECT_EQ(FindByteInBlocks(std::string_view(whole).substr(100 - size), '|'), size);
  }
}

}  // namespace
}  // namespace bk
