#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bk {

// Splits at CR LF, a lone CR or a lone LF. A break at the very end adds no
// empty line; empty lines between breaks are kept. The views point into text.
std::vector<std::string_view> SplitLines(std::string_view text);

// The same lines one at a time, for a reader that keeps none of them: it
// holds no list of the text's lines, however many there are.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // The next line; none after the last.
  std::optional<std::string_view> Next();

 private:
  std::string_view text_;
  std::size_t start_ = 0;
  // The next CR and LF at or after the last search for them.
  std::size_t cr_ = 0;
  std::size_t lf_ = 0;
  bool searched_ = false;
};

}  // namespace bk
