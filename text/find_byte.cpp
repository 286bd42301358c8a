#include "text/find_byte.h"

#include <cstdint>
#include <cstring>

namespace bk {
namespace {

constexpr std::size_t kBlock = 16;
constexpr std::size_t kStep = 4 * kBlock;
typedef signed char Block __attribute__((vector_size(kBlock)));
typedef std::uint64_t BlockWords __attribute__((vector_size(kBlock)));

Block Load(const char* at) {
  Block block;
  std::memcpy(&block, at, kBlock);
  return block;
}

BlockWords Words(const Block& block) {
  BlockWords words;
  std::memcpy(&words, &block, kBlock);
  return words;
}

// Offset of the first set byte of a comparison's result (every byte 0 or
// 0xFF, little-endian words); kBlock when none is set.
std::size_t FirstSet(const Block& matches) {
  const BlockWords words = Words(matches);
  if (words[0] != 0) return static_cast<std::size_t>(__builtin_ctzll(words[0])) / 8;
  if (words[1] != 0) return 8 + static_cast<std::size_t>(__builtin_ctzll(words[1])) / 8;
  return kBlock;
}

}  // namespace

std::size_t FindByteInBlocks(std::string_view text, char c, std::size_t from) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  Block needle;
  for (std::size_t k = 0; k < kBlock; ++k) needle[k] = static_cast<signed char>(c);
  std::size_t at = from;
  // Four blocks a step, told apart only once one of them holds c.
  for (; at + kStep <= size; at += kStep) {
    const Block any = (Load(data + at) == needle) | (Load(data + at + kBlock) == needle) |
                      (Load(data + at + 2 * kBlock) == needle) | (Load(data + at + 3 * kBlock) == needle);
    const BlockWords words = Words(any);
    if ((words[0] | words[1]) != 0) break;
  }
  for (; at + kBlock <= size; at += kBlock) {
    const std::size_t first = FirstSet(Load(data + at) == needle);
    if (first < kBlock) return at + first;
  }
  for (; at < size; ++at) {
    if (data[at] == c) return at;
  }
  return std::string_view::npos;
}

}  // namespace bk
