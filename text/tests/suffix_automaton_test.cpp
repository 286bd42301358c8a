#include "text/suffix_automaton.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/find.h"

namespace bk {
namespace {

TEST(SuffixAutomaton, EveryByteValueIsItself) {
  SuffixAutomaton index;
  EXPECT_FALSE(index.Contains("a"));
  std::string text;
  for (int b = 0; b < 256; ++b) text += static_cast<char>(b);
  index.Append(text);
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_TRUE(index.Contains(one)) << b;
    EXPECT_EQ(index.Contains(one + static_cast<char>(b + 1)), b < 255) << b;
    EXPECT_FALSE(index.Contains(one + one)) << b;
  }
  EXPECT_FALSE(index.Contains(""));
  EXPECT_TRUE(index.Contains(text));
  EXPECT_FALSE(index.Contains(text + text[0]));

  index.Clear();
  EXPECT_FALSE(index.Contains(std::string(1, '\0')));
  index.Append("\r\n\x83");
  EXPECT_TRUE(index.Contains("\n\x83"));
  EXPECT_FALSE(index.Contains("\x83\r"));
}

// Texts grown piece by piece from few, overlapping pieces (CR LF, lone lead
// bytes, trail bytes that equal ASCII, NUL), each state held against the
// plain byte search: substrings of the text at every kind of position, and
// random joins of pieces, which are often near misses.
TEST(SuffixAutomaton, AgreesWithThePlainSearchOnRandomGrowingTexts) {
  const std::string pieces[] = {"a", "b", "ab", "ba", "aab", "\r\n", "\r", "\n",
                                "\x83", "\x83\x7c", "|", std::string(1, '\0'), "\xfc\xfc", "\x81@"};
  std::mt19937 random(20240611);
  const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  for (int round = 0; round < 60; ++round) {
    SuffixAutomaton index;
    std::string text;
    const std::size_t appends = 1 + below(40);
    for (std::size_t a = 0; a < appends; ++a) {
      std::string chunk;
      for (std::size_t k = below(6); k > 0; --k) chunk += pieces[below(std::size(pieces))];
      index.Append(chunk);
      text += chunk;
      for (int query = 0; query < 20; ++query) {
        std::string needle;
        if (query % 2 == 0 && !text.empty()) {
          const std::size_t from = below(text.size());
          needle = text.substr(from, 1 + below(text.size() - from));
          if (query % 4 == 0) needle += pieces[below(std::size(pieces))];
        } else {
          for (std::size_t k = 1 + below(5); k > 0; --k) needle += pieces[below(std::size(pieces))];
        }
        ASSERT_EQ(index.Contains(needle), FindBytes(needle, text) > 0)
            << testing::PrintToString(needle) << " in " << testing::PrintToString(text);
      }
    }
  }
}

}  // namespace
}  // namespace bk
