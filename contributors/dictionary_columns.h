// The columns that follow a key found in a dictionary text.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace bk {

// Columns 1 to 3 (SplitField at "|") of rest = the text from `start` up to
// the first "|" CR LF at or after it, or to the end of the text: what the
// author lookup reads after a key. Views into text.
using DictionaryColumns = std::array<std::string_view, 3>;

// The columns after each start, found for all starts together by walks that
// never go back: a text whose keys are followed by a long rest without a
// closing "|" and CR LF must not be searched again for each, and the
// stretches between the starts are not walked at all.
std::vector<DictionaryColumns> ColumnsAfter(std::string_view text, const std::vector<std::size_t>& starts);

}  // namespace bk
