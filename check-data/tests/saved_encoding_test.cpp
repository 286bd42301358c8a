#include "check-data/saved_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/sjis.h"

namespace bk::check {
namespace {

using test::Sjis;

// What a file's bytes look like. Code page 932 text stays code page 932 also
// with a stray zero byte or bytes that happen to be UTF-8 continuation bytes.
TEST(SavedEncodingTest, TellsTheEncodingFromTheBytes) {
  const std::string utf16le("|\0a\0|\0\xB5\x30|\0\r\0\n\0", 14);
  const std::string utf16be("\0|\0a\0|\x30\xB5\0|\0\r\0\n", 14);
  struct Case {
    std::string bytes;
    Encoding encoding;
    bool mark;
  } const cases[] = {
      {Sjis("|佐伯遼|佐伯 遼|さえきりょう||\r\n"), Encoding::kCodePage932, false},
      {Sjis("|佐藤|佐藤|サ") + std::string(1, '\0') + Sjis("トウ||\r\n"), Encoding::kCodePage932, false},
      {"|abc|abc|||\r\n", Encoding::kCodePage932, false},  // ASCII reads the same either way
      {"|佐伯遼|佐伯 遼|||\r\n", Encoding::kUtf8, false},
      {"\xEF\xBB\xBF|a|a|||\r\n", Encoding::kUtf8, true},
      {"\xFF\xFE" + utf16le, Encoding::kUtf16Le, true},
      {utf16le, Encoding::kUtf16Le, false},
      {utf16be, Encoding::kUtf16Be, false},
  };
  for (const Case& c : cases) {
    const SavedEncoding saved = EncodingOf(c.bytes);
    EXPECT_EQ(saved.encoding, c.encoding) << c.bytes;
    EXPECT_EQ(saved.mark, c.mark) << c.bytes;
  }
}

// The first lines that are not empty, decoded, so that the user knows the
// file again.
TEST(SavedEncodingTest, ShowsTheFirstLinesDecoded) {
  const std::string utf8 = "\r\n|佐伯遼|a|||\r\n\r\n|水野|b|||\r\n|三|c|||\r\n|四|d|||\r\n";
  const std::vector<std::string> lines = DecodedLines(utf8, EncodingOf(utf8), 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], Sjis("|佐伯遼|a|||"));
  EXPECT_EQ(lines[2], Sjis("|三|c|||"));
  const std::string utf16("\xFF\xFE|\0\xB5\x30|\0", 8);
  EXPECT_EQ(DecodedLines(utf16, EncodingOf(utf16), 3), std::vector<std::string>{Sjis("|サ|")});
}

}  // namespace
}  // namespace bk::check
