// The byte search under every scan of a page or a file.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace bk {

// The same search, 64 bytes a step. FindByte is this on Windows, where the C
// library's memchr reads a byte at a time (msvcrt as Wine runs it: 90 to 130
// microseconds for 300 KB, where this takes 5); elsewhere it is the C
// library's own, which is faster still. Declared here so that the native
// tests hold it to memchr.
std::size_t FindByteInBlocks(std::string_view text, char c, std::size_t from = 0);

// Index of the first byte c at or after from; npos when there is none or
// when from is past the end. Inline, as callers search often and briefly.
inline std::size_t FindByte(std::string_view text, char c, std::size_t from = 0) {
  if (from >= text.size()) return std::string_view::npos;
#ifdef _WIN32
  return FindByteInBlocks(text, c, from);
#else
  const void* hit = std::memchr(text.data() + from, c, text.size() - from);
  return hit == nullptr ? std::string_view::npos
                        : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
#endif
}

}  // namespace bk
