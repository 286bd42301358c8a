#include "contributors/dictionary_columns.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <queue>
#include <utility>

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

// The bars of the text in ascending order, found once each.
class BarScanner {
 public:
  explicit BarScanner(std::string_view text) : text_(text) { Advance(); }

  const Bar& current() const { return bar_; }
  bool done() const { return bar_.at == kNone; }
  void Advance() {
    const std::size_t from = bar_.at == kNone ? 0 : bar_.at + 1;
    const std::size_t at = from < text_.size() ? text_.find('|', from) : kNone;
    bar_.at = at;
    if (at == kNone) return;
    // The run cannot reach back past the previous bar, so each byte is
    // looked at once.
    std::size_t run_start = at;
    while (run_start > from && IsLeadByte(static_cast<unsigned char>(text_[run_start - 1]))) --run_start;
    bar_.run_start = run_start;
  }

 private:
  std::string_view text_;
  Bar bar_;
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
  const std::size_t count = starts.size();
  const std::vector<std::size_t> order = AscendingOrder(starts);
  // Where each rest ends, and its first bar as the walk from its start sees
  // it: the first bar at or after the start when that starts a character,
  // else left to the next pass.
  std::vector<std::size_t> ends(count, text.size());
  std::vector<std::array<std::size_t, 3>> bars(count, {kNone, kNone, kNone});
  // Bars after which the next even bar is wanted, with the query and which
  // of its bars that will be.
  using Wait = std::pair<std::size_t, std::size_t>;  // (bar, query * 3 + column)
  std::priority_queue<Wait, std::vector<Wait>, std::greater<Wait>> waiting;
  {
    std::size_t terminator = 0;
    bool terminator_known = false;
    BarScanner scanner(text);
    for (const std::size_t q : order) {
      const std::size_t start = starts[q];
      if (!terminator_known || (terminator != kNone && terminator < start)) {
        terminator = text.find(kTerminator, start);
        terminator_known = true;
      }
      if (terminator != kNone) ends[q] = terminator;
      while (!scanner.done() && scanner.current().at < start) scanner.Advance();
      if (scanner.done() || scanner.current().at >= ends[q]) continue;
      const Bar& bar = scanner.current();
      if (bar.StartsCharacterFrom(start)) {
        bars[q][0] = bar.at;
        waiting.emplace(bar.at, q * 3 + 1);
      } else {
        waiting.emplace(bar.at, q * 3);
      }
    }
  }
  // Past the first bar seen from a start, a bar starts a character exactly
  // when it is even: one walk over the even bars answers every query.
  for (BarScanner scanner(text); !scanner.done() && !waiting.empty(); scanner.Advance()) {
    const Bar& bar = scanner.current();
    if (!bar.Even()) continue;
    while (!waiting.empty() && waiting.top().first < bar.at) {
      const std::size_t q = waiting.top().second / 3, column = waiting.top().second % 3;
      waiting.pop();
      if (bar.at >= ends[q]) continue;
      bars[q][column] = bar.at;
      if (column < 2) waiting.emplace(bar.at, q * 3 + column + 1);
    }
  }
  std::vector<DictionaryColumns> columns(count);
  for (std::size_t q = 0; q < count; ++q) {
    // Column k runs from after bar k-1 (the start for column 1) to bar k, or
    // to the end of the rest when bar k is missing; a column after a missing
    // bar is empty.
    std::size_t from = starts[q];
    for (std::size_t k = 0; k < 3 && from != kNone; ++k) {
      const std::size_t to = bars[q][k] != kNone ? bars[q][k] : ends[q];
      columns[q][k] = text.substr(from, to - from);
      from = bars[q][k] != kNone ? bars[q][k] + 1 : kNone;
    }
  }
  return columns;
}

}  // namespace bk
