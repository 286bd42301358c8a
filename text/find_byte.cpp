#include "text/find_byte.h"

#include "text/byte_block.h"

namespace bk {

std::size_t FindByteInBlocks(std::string_view text, char c, std::size_t from) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  constexpr std::size_t kStep = 4 * kBlock;
  Block needle;
  for (std::size_t k = 0; k < kBlock; ++k) needle[k] = static_cast<signed char>(c);
  std::size_t at = from;
  // Four blocks a step, told apart only once one of them holds c.
  for (; at + kStep <= size; at += kStep) {
    if (AnySet((LoadBlock(data + at) == needle) | (LoadBlock(data + at + kBlock) == needle) |
               (LoadBlock(data + at + 2 * kBlock) == needle) | (LoadBlock(data + at + 3 * kBlock) == needle))) {
      break;
    }
  }
  for (; at + kBlock <= size; at += kBlock) {
    const std::size_t first = FirstSet(LoadBlock(data + at) == needle);
    if (first < kBlock) return at + first;
  }
  for (; at < size; ++at) {
    if (data[at] == c) return at;
  }
  return std::string_view::npos;
}

}  // namespace bk
