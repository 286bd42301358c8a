#include "text/find.h"

#include <array>
#include <cstring>

#include "text/find_byte.h"
#include "text/lead_byte.h"
#include "text/two_way.h"

namespace bk {
namespace {

// Up to this length the plain search (the first byte by FindByte, then a
// compare) is faster on ordinary text than any preprocessing, and its worst
// case, a compare at every position, is still a bounded cost per byte.
// Longer needles take the linear Two-Way search.
constexpr std::size_t kShortNeedle = 32;

// The first byte-wise occurrence at or after from of a non-empty needle of
// at most kShortNeedle bytes; npos when none.
std::size_t FindShortFrom(std::string_view needle, std::string_view text, std::size_t from) {
  if (needle.size() > text.size()) return std::string_view::npos;
  // Where the needle's first byte can stand with the whole needle in the text.
  const std::string_view starts = text.substr(0, text.size() - needle.size() + 1);
  for (std::size_t at = FindByte(starts, needle[0], from); at != std::string_view::npos;
       at = FindByte(starts, needle[0], at + 1)) {
    if (std::memcmp(text.data() + at, needle.data(), needle.size()) == 0) return at;
  }
  return std::string_view::npos;
}

}  // namespace

std::size_t FindBytesFrom(std::string_view needle, std::string_view text, std::size_t from) {
  if (needle.empty() || from >= text.size()) return std::string_view::npos;
  return needle.size() <= kShortNeedle ? FindShortFrom(needle, text, from)
                                       : TwoWayNeedle(needle).Find(text, from, [](std::size_t) { return true; });
}

std::size_t FindBytes(std::string_view needle, std::string_view text) {
  const std::size_t at = FindBytesFrom(needle, text, 0);
  return at == std::string_view::npos ? 0 : at + 1;
}

std::size_t FindAlignedFrom(std::string_view needle, std::string_view text, std::size_t from) {
  if (needle.empty()) return std::string_view::npos;
  // `boundary` only moves forward, so the walk over the characters costs one
  // pass however many byte-wise candidates turn out to start on a trail byte.
  std::size_t boundary = from;
  const auto on_boundary = [&](std::size_t at) {
    while (boundary < at) boundary += CharLengthAt(text, boundary);
    return boundary == at;
  };
  if (needle.size() > kShortNeedle) return TwoWayNeedle(needle).Find(text, from, on_boundary);
  for (std::size_t at = FindShortFrom(needle, text, from); at != std::string_view::npos;
       at = FindShortFrom(needle, text, boundary)) {
    if (on_boundary(at)) return at;
  }
  return std::string_view::npos;
}

std::size_t FindAligned(std::string_view needle, std::string_view text) {
  const std::size_t at = FindAlignedFrom(needle, text, 0);
  return at == std::string_view::npos ? 0 : at + 1;
}

std::size_t FindLastOf(std::string_view set, std::string_view text) {
  std::array<bool, 256> in_set{};
  for (char c : set) in_set[static_cast<unsigned char>(c)] = true;
  // Trail bytes can only be told apart walking forward from the start; one
  // forward walk that remembers the last hit gives the same answer as the
  // backward scan.
  std::size_t last = 0;
  for (std::size_t i = 0; i < text.size(); i += CharLengthAt(text, i)) {
    if (in_set[static_cast<unsigned char>(text[i])]) last = i + 1;
  }
  return last;
}

}  // namespace bk
