#include "check-data/bar_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "contributors/dictionary_columns.h"

namespace bk::check {
namespace {

// The first column after every aligned bar is the one the plug-in's own
// column reading gives: lines that end in "|" (a second byte too: ポ is
// 83 7C) end the rest, and a "|" that is a second byte is no bar.
TEST(BarLinesTest, FirstColumnAfterIsWhatTheLookupReads) {
  std::mt19937 random(19);
  const char alphabet[] = {'|', '|', 'a', '\x83', '\x83', '\xe0'};
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (std::size_t lines = 1 + random() % 5; lines > 0; --lines) {
      for (std::size_t n = random() % 12; n > 0; --n) text += alphabet[random() % sizeof alphabet];
      text += "\r\n";
    }
    const BarLines bars(text);
    for (const BarLine line : bars.lines()) {
      for (const std::uint32_t bar : bars.Aligned(line)) {
        ASSERT_EQ(bars.FirstColumnAfter(bar + 1), ColumnsAfter(text, {bar + 1u})[0][0])
            << testing::PrintToString(text) << " after " << bar;
      }
    }
  }
}

}  // namespace
}  // namespace bk::check
