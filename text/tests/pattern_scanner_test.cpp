#include "text/pattern_scanner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/find.h"

namespace bk {
namespace {

TEST(PatternScanner, EveryByteValueIsItself) {
  std::string text;
  for (int b = 0; b < 256; ++b) text += static_cast<char>(b);
  std::vector<std::string> patterns = {"", text, text + text[0]};
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    patterns.push_back(one);
    patterns.push_back(one + static_cast<char>(b + 1));
    patterns.push_back(one + one);
  }
  PatternScanner scanner(std::vector<std::string_view>(patterns.begin(), patterns.end()));
  for (std::size_t p = 0; p < patterns.size(); ++p) EXPECT_FALSE(scanner.Seen(p)) << p;
  scanner.Scan(text);
  EXPECT_FALSE(scanner.Seen(0));
  EXPECT_TRUE(scanner.Seen(1));
  EXPECT_FALSE(scanner.Seen(2));
  for (int b = 0; b < 256; ++b) {
    EXPECT_TRUE(scanner.Seen(3 + 3 * b)) << b;
    EXPECT_EQ(scanner.Seen(4 + 3 * b), b < 255) << b;
    EXPECT_FALSE(scanner.Seen(5 + 3 * b)) << b;
  }
  scanner.Restart();
  EXPECT_FALSE(scanner.Seen(3));
  scanner.Scan(std::string(1, '\0'));
  EXPECT_TRUE(scanner.Seen(3));
  EXPECT_FALSE(scanner.Seen(4));
}

// Texts grown piece by piece from few, overlapping pieces (CR LF, lone lead
// bytes, trail bytes that equal ASCII, NUL), the patterns held against the
// plain byte search after every piece: substrings of a text grown the same
// way, and random joins of pieces, which are often near misses or suffixes
// of one another. Restarting and growing again answers as a new scanner.
TEST(PatternScanner, AgreesWithThePlainSearchOnRandomGrowingTexts) {
  const std::string pieces[] = {"a", "b", "ab", "ba", "aab", "\r\n", "\r", "\n",
                                "\x83", "\x83\x7c", "|", std::string(1, '\0'), "\xfc\xfc", "\x81@"};
  std::mt19937 random(20240611);
  const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const auto random_text = [&](std::size_t pieces_count) {
    std::string text;
    for (std::size_t k = pieces_count; k > 0; --k) text += pieces[below(std::size(pieces))];
    return text;
  };
  for (int round = 0; round < 60; ++round) {
    const std::string model = random_text(1 + below(60));
    std::vector<std::string> patterns;
    for (int p = 0; p < 40; ++p) {
      if (p % 2 == 0) {
        const std::size_t from = below(model.size());
        patterns.push_back(model.substr(from, 1 + below(model.size() - from)));
        if (p % 4 == 0) patterns.back() += pieces[below(std::size(pieces))];
      } else {
        patterns.push_back(random_text(1 + below(5)));
      }
    }
    PatternScanner scanner(std::vector<std::string_view>(patterns.begin(), patterns.end()));
    for (int pass = 0; pass < 2; ++pass) {
      std::string text;
      for (std::size_t a = 1 + below(40); a > 0; --a) {
        const std::string chunk = random_text(below(6));
        scanner.Scan(chunk);
        text += chunk;
        for (std::size_t p = 0; p < patterns.size(); ++p) {
          ASSERT_EQ(scanner.Seen(p), FindBytes(patterns[p], text) > 0)
              << testing::PrintToString(patterns[p]) << " in " << testing::PrintToString(text);
        }
      }
      scanner.Restart();
    }
  }
}

}  // namespace
}  // namespace bk
