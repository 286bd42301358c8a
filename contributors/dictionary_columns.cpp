#include "contributors/dictionary_columns.h"

#include <algorithm>
#include <deque>
#include <numeric>

#include "text/find.h"
#include "text/find_byte.h"
#include "text/lead_byte.h"

namespace bk {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kTerminator = "|\r\n";

// A "|" of the text, with the start of the run of lead bytes right before it.
// "|" is never a lead byte, so the walk over the characters from any point
// before the run reaches the run's start, and from there pairs the run's
// bytes: the bar starts a character when the run is even. From a point
// inside the run, the distance to the bar decides instead.
struct Bar {
  std::size_t at = kNone;
  std::size_t run_start = kNone;

  bool StartsCharacterFrom(std::size_t start) const {
    return (start < run_start ? at - run_start : at - start) % 2 == 0;
  }
  // Starts a character for every walk that begins before its run.
  bool Even() const { return (at - run_start) % 2 == 0; }
};

// The first bar at or after `from`, if any. The run before a bar reaches back
// no further than the bar before it, so bars looked at once each cost their
// own stretch of the text once.
Bar BarFrom(std::string_view text, std::size_t from) {
  Bar bar;
  bar.at = FindByte(text, '|', from);
  if (bar.at == kNone) return bar;
  bar.run_start = bar.at;
  while (bar.run_start > 0 && IsLeadByte(static_cast<unsigned char>(text[bar.run_start - 1]))) --bar.run_start;
  return bar;
}

// The bars that end the columns, asked for starts in ascending order. Past
// the first bar at or after a start, a bar starts a character exactly when it
// is even, so the even bars that follow are the same for every start: a
// cursor that only moves forward finds them once each, and only as far as a
// start needs them. The author lookup's starts each follow the closing bar
// of a key, so the stretches between the places it asks about are never
// walked: a dictionary of megabytes costs little more than its few found
// lines.
class ColumnBars {
 public:
  explicit ColumnBars(std::string_view text) : text_(text) {}

  // The first three bars before `end` that end a column of the text from
  // `start` (kNone for the missing ones); starts must come in ascending
  // order.
  std::array<std::size_t, 3> From(std::size_t start, std::size_t end) {
    std::array<std::size_t, 3> bars = {kNone, kNone, kNone};
    if (first_.at == kNone ? !first_known_ : first_.at < start) first_ = BarFrom(text_, start);
    first_known_ = true;
    if (first_.at == kNone || first_.at >= end) return bars;
    std::size_t found = 0;
    if (first_.StartsCharacterFrom(start)) bars[found++] = first_.at;
    while (!even_.empty() && even_.front() <= first_.at) even_.pop_front();
    for (std::size_t k = 0; found < bars.size(); ++k) {
      if (k == even_.size() && !FindNextEven(first_.at + 1)) break;
      if (even_[k] >= end) break;
      bars[found++] = even_[k];
    }
    return bars;
  }

 private:
  // Appends the next even bar after those found before and at or after
  // `from`; false when there is none.
  bool FindNextEven(std::size_t from) {
    for (Bar bar = BarFrom(text_, std::max(scanned_, from)); bar.at != kNone; bar = BarFrom(text_, bar.at + 1)) {
      scanned_ = bar.at + 1;
      if (bar.Even()) {
        even_.push_back(bar.at);
        return true;
      }
    }
    scanned_ = text_.size();
    return false;
  }

  std::string_view text_;
  Bar first_;                      // the first bar at or after the last start
  bool first_known_ = false;
  std::deque<std::size_t> even_;   // even bars after first_, ascending
  std::size_t scanned_ = 0;        // every bar before it has been looked at
};

// Indices of the values in ascending order of the values.
std::vector<std::size_t> AscendingOrder(const std::vector<std::size_t>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  return order;
}

}  // namespace

std::vector<DictionaryColumns> ColumnsAfter(std::string_view text, const std::vector<std::size_t>& starts) {
  std::vector<DictionaryColumns> columns(starts.size());
  ColumnBars column_bars(text);
  // The first "|" CR LF at or after a start is also the first after every
  // later start that it does not precede, so the text is searched for it
  // once.
  std::size_t terminator = 0;
  bool terminator_known = false;
  for (const std::size_t q : AscendingOrder(starts)) {
    const std::size_t start = starts[q];
    if (!terminator_known || (terminator != kNone && terminator < start)) {
      terminator = FindBytesFrom(kTerminator, text, start);
      terminator_known = true;
    }
    const std::size_t end = terminator != kNone ? terminator : text.size();
    const std::array<std::size_t, 3> bars = column_bars.From(start, end);
    // Column k runs from after bar k-1 (the start for column 1) to bar k, or
    // to the end of the rest when bar k is missing; a column after a missing
    // bar is empty.
    std::size_t from = start;
    for (std::size_t k = 0; k < 3 && from != kNone; ++k) {
      const std::size_t to = bars[k] != kNone ? bars[k] : end;
      columns[q][k] = text.substr(from, to - from);
      from = bars[k] != kNone ? bars[k] + 1 : kNone;
    }
  }
  return columns;
}

}  // namespace bk
