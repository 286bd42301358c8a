#include "check-data/bar_lines.h"

#include <algorithm>

#include "text/find_byte.h"
#include "text/lead_byte.h"

namespace bk::check {

BarLines::BarLines(std::string_view text) : text_(text) {
  lines_.reserve(text.size() / 32);
  bars_.reserve(text.size() / 8);
  aligned_.reserve(text.size() / 8);
  const auto offset = [](std::size_t at) { return static_cast<std::uint32_t>(at); };
  // In the joined form every line ends in CR LF, and no other CR is left.
  for (std::size_t line = 0; line < text.size();) {
    const std::size_t cr = std::min(FindByte(text, '\r', line), text.size());
    lines_.push_back({offset(line), offset(cr - line), offset(bars_.size()), offset(aligned_.size()), 0});
    // A "|" byte always ends a character, and so does any byte that is not
    // a first byte: from the last such byte before a "|", the first bytes in
    // between pair up, and the "|" stands alone when they are even in number.
    // So only the bytes right before each "|" are looked at.
    const std::string_view up_to_cr = text.substr(0, cr);
    std::size_t known = line;  // a character starts here
    for (std::size_t bar = FindByte(up_to_cr, '|', line); bar != std::string_view::npos;
         bar = FindByte(up_to_cr, '|', bar + 1)) {
      std::size_t start = bar;
      while (start > known && IsLeadByte(static_cast<unsigned char>(text[start - 1]))) --start;
      const bool aligned = (bar - start) % 2 == 0;
      bars_.push_back({offset(bar), aligned});
      if (aligned) aligned_.push_back(offset(bar));
      known = bar + 1;
    }
    line = cr + 2;
  }
  std::uint32_t closed = 0;
  for (std::size_t i = lines_.size(); i-- > 0;) {
    const Line& l = lines_[i];
    if (l.size > 0 && text[l.offset + l.size - 1] == '|') closed = static_cast<std::uint32_t>(i + 1);
    lines_[i].closed_from = closed;
  }
}

BarLine BarLines::line(std::size_t index) const {
  const Line& l = lines_[index];
  const bool last = index + 1 == lines_.size();
  return {index + 1,
          l.offset,
          text_.substr(l.offset, l.size),
          l.first_bar,
          last ? bars_.size() : lines_[index + 1].first_bar,
          l.first_aligned,
          last ? aligned_.size() : lines_[index + 1].first_aligned};
}

std::size_t BarLines::LineIndexOf(std::size_t index) const {
  const auto it = std::upper_bound(lines_.begin(), lines_.end(), index,
                                   [](std::size_t i, const Line& l) { return i < l.offset; });
  return static_cast<std::size_t>(it - lines_.begin()) - 1;
}

Place BarLines::PlaceOf(std::size_t index) const {
  const BarLine line = this->line(LineIndexOf(index));
  const AlignedBars aligned = Aligned(line);
  // Aligned bars at or before index: the column index counts them.
  const auto before = static_cast<std::size_t>(
      std::upper_bound(aligned.begin(), aligned.end(), static_cast<std::uint32_t>(index)) - aligned.begin());
  Place place{line, static_cast<long>(before) - 1, false, {}};
  place.at_bar = before > 0 && aligned[before - 1] == index;
  const std::size_t begin = before == 0 ? line.offset : aligned[before - 1] + 1;
  const std::size_t end = before < aligned.size() ? aligned[before] : line.offset + line.text.size();
  place.column_text = text_.substr(begin, end - begin);
  return place;
}

std::string_view BarLines::FirstColumnAfter(std::size_t start) const {
  // The rest ends at the last byte of the first line ending in "|" whose
  // last byte is not before start.
  std::size_t end = text_.size();
  if (start < text_.size()) {
    const std::size_t index = LineIndexOf(start);
    const Line& here = lines_[index];
    const bool ends_here = here.closed_from == index + 1 && here.offset + here.size - 1 >= start;
    const std::size_t closed = ends_here ? index + 1 : NextClosedLine(index);
    if (closed > 0) end = lines_[closed - 1].offset + lines_[closed - 1].size - 1;
  }
  // From start the characters line up with the line's, so the next bar that
  // starts a character is the next aligned one.
  const auto bar = std::lower_bound(aligned_.begin(), aligned_.end(), static_cast<std::uint32_t>(start));
  if (bar != aligned_.end() && *bar < end) end = *bar;
  return text_.substr(start, end - start);
}

}  // namespace bk::check
