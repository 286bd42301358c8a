#include "text/lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "text/find_byte.h"

namespace bk {
namespace {

// Index of the next c at or after from; the text's size when there is none.
std::size_t NextOf(std::string_view text, char c, std::size_t from) {
  return std::min(FindByte(text, c, from), text.size());
}

// Lines up to this long are looked through here, eight bytes at a time:
// cheaper than a library call for each of the two break characters.
constexpr std::size_t kShortLine = 32;

// Whether any of the eight bytes is below 14, the range that holds CR and LF
// (exact for "any"; which byte it was is found byte by byte).
bool AnyByteBelow14(std::uint64_t w) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  return ((w - kOnes * 14) & ~w & (kOnes * 0x80)) != 0;
}

// Index of the first CR or LF in [start, limit), or limit.
std::size_t BreakBefore(std::string_view text, std::size_t start, std::size_t limit) {
  std::size_t end = start;
  for (std::uint64_t w; end + 8 <= limit; end += 8) {
    std::memcpy(&w, text.data() + end, 8);
    if (AnyByteBelow14(w)) break;
  }
  while (end < limit && text[end] != '\r' && text[end] != '\n') ++end;
  return end;
}

}  // namespace

// Beyond a short line, the next CR and the next LF are each searched for with
// FindByte, and only again once the split has passed them, so the text is read
// once per break character.
std::optional<std::string_view> LineReader::Next() {
  if (start_ >= text_.size()) {
    if (!owes_empty_line_) return std::nullopt;
    owes_empty_line_ = false;
    return text_.substr(text_.size());
  }
  const std::size_t short_end = std::min(text_.size(), start_ + kShortLine);
  std::size_t end = BreakBefore(text_, start_, short_end);
  if (end == short_end && end < text_.size()) {
    if (!searched_ || cr_ < start_) cr_ = NextOf(text_, '\r', end);
    if (!searched_ || lf_ < start_) lf_ = NextOf(text_, '\n', end);
    searched_ = true;
    end = std::min(cr_, lf_);
  }
  const std::string_view line = text_.substr(start_, end - start_);
  owes_empty_line_ = last_break_ == LastBreak::kStartsAnEmptyLine && end < text_.size();
  start_ = end == text_.size() ? end
                               : end + (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1);
  return line;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  LineReader reader(text);
  while (const std::optional<std::string_view> line = reader.Next()) lines.push_back(*line);
  return lines;
}

}  // namespace bk
