// The lines of a dictionary text as the lookups search it, and the "|" bytes
// in them. A "|" is either a character of its own, a bar between columns, or
// the second byte of a two-byte character (ポ is 83 7C, 竹 92 7C): a
// byte-wise search for "|key|" meets both kinds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bk::check {

// Indices fit 32 bits: the plug-in is a 32-bit program, and a dictionary of
// some megabytes is read for every book.
struct Bar {
  std::uint32_t at;  // index in the text
  bool aligned;      // a character of its own, not a second byte
};

struct BarLine {
  std::size_t number;     // 1-based
  std::size_t offset;     // index of the line's first byte in the text
  std::string_view text;  // without the line break
  std::size_t first_bar;  // its bars are bars()[first_bar, end_bar)
  std::size_t end_bar;
  // Its aligned bars, the indices in the text of those that are characters
  // of their own: aligned()[first_aligned, end_aligned).
  std::size_t first_aligned;
  std::size_t end_aligned;
};

// The indices of a line's aligned bars, in order.
class AlignedBars {
 public:
  AlignedBars(const std::uint32_t* begin, const std::uint32_t* end) : begin_(begin), end_(end) {}
  std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
  bool empty() const { return begin_ == end_; }
  std::size_t operator[](std::size_t i) const { return begin_[i]; }
  std::size_t front() const { return *begin_; }
  std::size_t back() const { return end_[-1]; }
  const std::uint32_t* begin() const { return begin_; }
  const std::uint32_t* end() const { return end_; }

 private:
  const std::uint32_t* begin_;
  const std::uint32_t* end_;
};

// Where a byte of the text stands: its line, and the column (0-based: the
// text after the line's first bar is column 0) of the character that holds
// it; column -1 before the first bar.
struct Place {
  BarLine line;
  long column;
  bool at_bar;                   // the byte is a bar of its own that opens the column
  std::string_view column_text;  // the whole column, or what precedes the first bar
};

// Each line's bars are found once, when the text is read; a place is looked
// up by two binary searches, so reports about a long line cost no walk over
// it.
class BarLines {
 public:
  // text: all lines, each followed by CR LF (the joined form).
  explicit BarLines(std::string_view text);

  std::string_view text() const { return text_; }
  std::size_t line_count() const { return lines_.size(); }
  // The line of index (0-based).
  BarLine line(std::size_t index) const;
  // All lines, in order, for a range-for.
  class LineIterator {
   public:
    LineIterator(const BarLines& bars, std::size_t index) : bars_(&bars), index_(index) {}
    BarLine operator*() const { return bars_->line(index_); }
    LineIterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator!=(const LineIterator& other) const { return index_ != other.index_; }

   private:
    const BarLines* bars_;
    std::size_t index_;
  };
  struct LineRange {
    const BarLines& bars;
    LineIterator begin() const { return {bars, 0}; }
    LineIterator end() const { return {bars, bars.line_count()}; }
  };
  LineRange lines() const { return {*this}; }
  const std::vector<Bar>& bars() const { return bars_; }

  // The line's aligned bars.
  AlignedBars Aligned(const BarLine& line) const {
    return {aligned_.data() + line.first_aligned, aligned_.data() + line.end_aligned};
  }
  // Where the byte at index stands.
  Place PlaceOf(std::size_t index) const;
  // The number of the first line after the line of index (0-based) whose
  // last byte is "|", where a lookup that reads on past its line stops; 0
  // when there is none.
  std::size_t NextClosedLine(std::size_t index) const {
    return index + 1 < lines_.size() ? lines_[index + 1].closed_from : 0;
  }
  // What the author lookup reads as the first column of the rest that starts
  // at start, right after an aligned bar: up to the next aligned bar, or to
  // the "|" CR LF that ends the rest, when that comes first. Looked up by
  // binary search, so that all the names of a file cost no walk each.
  std::string_view FirstColumnAfter(std::size_t start) const;

 private:
  struct Line {
    std::uint32_t offset, size, first_bar, first_aligned;
    std::uint32_t closed_from;  // this line's number when it ends in "|", else NextClosedLine's
  };

  // The index of the line that holds the byte at index, or the line break
  // after it.
  std::size_t LineIndexOf(std::size_t index) const;

  std::string_view text_;
  std::vector<Line> lines_;
  std::vector<Bar> bars_;
  std::vector<std::uint32_t> aligned_;
};

// Calls visit(line, from, to, column) for each pair of bars of a line
// (indices into the text) that can enclose a text holding `inside` bars of
// its own: from every bar to the aligned bar after the next `inside` aligned
// ones. column is the column that an aligned opening bar opens, -1 for a
// second byte. A byte-wise "|text|" starts right after a "|" byte, which
// always ends a character, so from there the line's characters and the
// text's own line up: the text's bars are aligned bars of the line, and so is
// the closing bar. Only the opening bar may be a second byte.
template <class Visit>
void ForEachSpan(const BarLines& bars, std::size_t inside, Visit&& visit) {
  const std::vector<Bar>& all = bars.bars();
  for (const BarLine line : bars.lines()) {
    const AlignedBars aligned = bars.Aligned(line);
    std::size_t next = 0;  // the first aligned bar after from
    for (std::size_t from = line.first_bar; from < line.end_bar; ++from) {
      while (next < aligned.size() && aligned[next] <= all[from].at) ++next;
      if (next + inside >= aligned.size()) break;
      const long column = all[from].aligned ? static_cast<long>(next) - 1 : -1;
      visit(line, all[from].at, aligned[next + inside], column);
    }
  }
}

}  // namespace bk::check
