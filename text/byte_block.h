// Sixteen bytes tested at once, with the compiler's vector types (SSE2 on
// both builds): the scans of pages and dictionaries test whole blocks and
// look at single bytes only where a block holds something.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bk {

constexpr std::size_t kBlock = 16;
typedef signed char Block __attribute__((vector_size(kBlock)));
typedef std::uint64_t BlockWords __attribute__((vector_size(kBlock)));

inline Block LoadBlock(const char* at) {
  Block block;
  std::memcpy(&block, at, kBlock);
  return block;
}

// Offset of the first set byte of a comparison's result (every byte 0 or
// -1); kBlock when none is set.
inline std::size_t FirstSet(const Block& matches) {
  BlockWords words;
  std::memcpy(&words, &matches, kBlock);
  // The words are little-endian on both builds: the lowest set bit is the
  // first byte.
  if (words[0] != 0) return static_cast<std::size_t>(__builtin_ctzll(words[0])) / 8;
  if (words[1] != 0) return 8 + static_cast<std::size_t>(__builtin_ctzll(words[1])) / 8;
  return kBlock;
}

inline bool AnySet(const Block& matches) {
  BlockWords words;
  std::memcpy(&words, &matches, kBlock);
  return (words[0] | words[1]) != 0;
}

}  // namespace bk
