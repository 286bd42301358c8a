#include "text/utf8.h"

#include <gtest/gtest.h>

#include "text/ansi_text.h"
#include "text/fill_places.h"

namespace bk {
namespace {

TEST(Utf8, RoundTripsEveryEncodedLength) {
  const std::string utf8 = "a\xC3\xA9\xE3\x83\x86\xF0\x9F\x98\x80";  // a é テ 😀
  const std::u16string wide = u"a\u00E9\u30C6\U0001F600";
  EXPECT_EQ(Utf8ToWide(utf8), wide);
  EXPECT_EQ(WideToUtf8(wide), utf8);
}

TEST(Utf8, LoneSurrogatesAreWrittenAsTheyAre) {
  EXPECT_EQ(WideToUtf8(u"\xD83D" "x"), "\xED\xA0\xBDx");
  EXPECT_EQ(WideToUtf8(std::u16string(1, u'\xDE00')), "\xED\xB8\x80");
}

TEST(Utf8, CodePage932BothWays) {
  EXPECT_EQ(AnsiToUtf8("\x83\x65\x83\x58\x83\x67 1"), "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88 1");  // テスト 1
  EXPECT_EQ(Utf8ToAnsi("\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88 1"), "\x83\x65\x83\x58\x83\x67 1");
}

constexpr std::string_view kSentence = "「%1」を検索中";
constexpr std::string_view kWords[] = {"ー", "～"};

// A sentence written in UTF-8 is used in code page 932, filled there; the
// conversion is kept, so each use is the same text.
TEST(AnsiText, IsTheSentenceInCodePage932) {
  EXPECT_EQ(FillPlaces(AnsiText<kSentence>(), {"\x83\x65"}), "\x81u\x83\x65\x81v\x82\xf0\x8c\x9f\x8d\xf5\x92\x86");
  EXPECT_EQ(&AnsiText<kSentence>(), &AnsiText<kSentence>());
  EXPECT_EQ(AnsiTexts<kWords>()[0], "\x81\x5b");
  EXPECT_EQ(AnsiTexts<kWords>()[1], "\x81\x60");  // Microsoft's code page 932, not plain Shift_JIS
}

}  // namespace
}  // namespace bk
