#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bk {

// What a break at the very end of a text gives.
enum class LastBreak {
  kEndsTheLastLine,    // no line of its own: "a\r\n" is one line, "" none (as the files are read)
  kStartsAnEmptyLine,  // one empty line more: "a\r\n" is "a" and "", "" one empty line (as an editor numbers them)
};

// Splits at CR LF, a lone CR or a lone LF. A break at the very end adds no
// empty line; empty lines between breaks are kept. The views point into text.
std::vector<std::string_view> SplitLines(std::string_view text);

// The same lines one at a time, for a reader that keeps none of them: it
// holds no list of the text's lines, however many there are.
class LineReader {
 public:
  explicit LineReader(std::string_view text, LastBreak last_break = LastBreak::kEndsTheLastLine)
      : text_(text), last_break_(last_break), owes_empty_line_(last_break == LastBreak::kStartsAnEmptyLine) {}

  // The next line; none after the last.
  std::optional<std::string_view> Next();

 private:
  std::string_view text_;
  LastBreak last_break_;
  std::size_t start_ = 0;
  // The next CR and LF at or after the last search for them.
  std::size_t cr_ = 0;
  std::size_t lf_ = 0;
  bool searched_ = false;
  // Whether the empty line a last break starts is still to come: the text is
  // empty, or the line returned last ended in a break.
  bool owes_empty_line_;
};

}  // namespace bk
