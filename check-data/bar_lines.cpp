#include "check-data/bar_lines.h"

#include <algorithm>
#include <cstring>

#include "text/lead_byte.h"
#include "text/lines.h"

namespace bk::check {

BarLines::BarLines(std::string_view text) : text_(text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  lines_.reserve(lines.size());
  for (std::string_view line : lines) {
    BarLine entry{lines_.size() + 1, static_cast<std::size_t>(line.data() - text.data()), line,
                  bars_.size(), 0};
    // Characters are walked only up to each "|" byte: most bytes are skipped.
    std::size_t i = 0;
    for (const char* hit = static_cast<const char*>(std::memchr(line.data(), '|', line.size()));
         hit != nullptr;
         hit = static_cast<const char*>(std::memchr(hit + 1, '|', line.data() + line.size() - hit - 1))) {
      const auto bar = static_cast<std::size_t>(hit - line.data());
      while (i < bar) i += CharLengthAt(line, i);
      const bool aligned = i == bar;
      bars_.push_back({entry.offset + bar, aligned});
      if (aligned) i = bar + 1;
    }
    entry.end_bar = bars_.size();
    lines_.push_back(entry);
  }
}

void BarLines::AlignedBars(const BarLine& line, std::vector<std::size_t>& positions) const {
  positions.clear();
  for (std::size_t b = line.first_bar; b < line.end_bar; ++b) {
    if (bars_[b].aligned) positions.push_back(bars_[b].at);
  }
}

Place BarLines::PlaceOf(std::size_t index) const {
  const auto it = std::upper_bound(lines_.begin(), lines_.end(), index,
                                   [](std::size_t i, const BarLine& l) { return i < l.offset; });
  const BarLine& line = *(it - 1);
  std::vector<std::size_t> aligned;
  AlignedBars(line, aligned);
  // Aligned bars at or before index: the column index counts them.
  const auto before = std::upper_bound(aligned.begin(), aligned.end(), index) - aligned.begin();
  Place place{&line, static_cast<long>(before) - 1, false, {}};
  place.at_bar = before > 0 && aligned[before - 1] == index;
  const std::size_t begin = before == 0 ? line.offset : aligned[before - 1] + 1;
  const std::size_t end = static_cast<std::size_t>(before) < aligned.size()
                              ? aligned[before]
                              : line.offset + line.text.size();
  place.column_text = text_.substr(begin, end - begin);
  return place;
}

}  // namespace bk::check
