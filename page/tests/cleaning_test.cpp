#include "page/cleaning.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "testsupport/sjis.h"
#include "text/replace.h"

namespace bk {
namespace {

TEST(CleaningTest, MarkBreaksTurnsBothTagsInAnyCaseIntoLineBreaks) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"a<br>b<BR>c<Br>d</td>e</TD>f", "a\r\nb\r\nc\r\nd\r\ne\r\nf"},
      {"a<b>r</tdx><br/><br", "a<b>r</tdx><br/><br"},
      {"\ta\r\nb\tc", "abc"},
      {"<br\t>", "\r\n"},  // tabs go first
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkBreaks(c.text), c.expected) << c.text;
}

TEST(CleaningTest, MarkBreaksLeavesTagsInsideTwoByteCharactersAlone) {
  // A lead byte takes the byte after it as its trail, even "<": the tag
  // then does not start on a character boundary.
  EXPECT_EQ(MarkBreaks("\x83<br>"), "\x83<br>");
  EXPECT_EQ(MarkBreaks(test::Sjis("本<br>")), test::Sjis("本\r\n"));
  // A lead byte before a zero byte is read alone by the locale, which leaves
  // the tag after it where its copy no longer has it.
  const std::string lone("\x83\0</td>", 7);
  EXPECT_EQ(MarkBreaks(lone), lone);
}

// The tags are sought ignoring ASCII case on the text itself; that must give
// what the locale's case-insensitive replacement gives, over texts of tags in
// every case, lead bytes before them, full-width letters, invalid pairs, and
// zero bytes, which the locale never pairs with a lead byte before them.
TEST(CleaningTest, MarkBreaksAsLocaleCaseInsensitiveReplacement) {
  using namespace std::string_view_literals;
  const std::string_view pool[] = {"<br>", "<BR>", "<bR>", "</td>", "</TD>", "</tD>", "<", "br>", "\x83", "\x82\x81",
                                   "\x82\x60", "\xED\x40", "\x81\x45", "a", "B", "\xB6", "\x83<", "\xFC",
                                   "\0"sv, "\x83\0"sv};
  std::mt19937 rng(3);
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    for (unsigned k = rng() % 20; k > 0; --k) text += pool[rng() % std::size(pool)];
    const std::string expected =
        ReplaceAll(ReplaceAll(text, "<br>", "\r\n", Case::kIgnore), "</td>", "\r\n", Case::kIgnore);
    ASSERT_EQ(MarkBreaks(text), expected) << testing::PrintToString(text);
  }
}

TEST(CleaningTest, SquashSpacesDropsHalfWidthAndMapsFullWidthSpaces) {
  EXPECT_EQ(SquashSpaces(test::Sjis("a b　c\r\n\r\n\r\nd")), "ab c\r\n\r\nd");
  EXPECT_EQ(test::Utf8(MapSpaces(test::Sjis("あ　い"))), "あ い");
}

}  // namespace
}  // namespace bk
