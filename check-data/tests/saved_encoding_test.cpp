#include "check-data/saved_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "check-data/messages.h"
#include "testsupport/sjis.h"

namespace bk::check {
namespace {

using test::Sjis;
using test::Utf8;

constexpr std::size_t kWhole = std::string_view::npos;

// UTF-16 of |一| and a line break, where 一 (U+4E00) puts a zero byte at
// the other parity than the ASCII does.
const std::string kUtf16LeIchi("|\0\0\x4E|\0\r\0\n\0", 10);
const std::string kUtf16BeIchi("\0|\x4E\0\0|\0\r\0\n", 10);

// Each case with what makes its evidence strong or weak.
TEST(SavedEncodingTest, NamesAnEncodingOnlyOnStrongEvidence) {
  const std::string utf8_line = "|佐伯遼|佐伯 遼|さえき りょう||\r\n";
  const std::size_t u = utf8_line.find("う");
  struct Case {
    const char* why;
    std::string bytes;
    Encoding encoding;
    bool mark;
    std::size_t stray_at;
  } const cases[] = {
      {"ﾅｶ in Shift_JIS is Ŷ in UTF-8, nothing Japanese", Sjis("ﾅｶ"), Encoding::kCodePage932, false, kWhole},
      {"half-width keyword, valid UTF-8 of Latin letters", Sjis("VORNA2=ﾉｳﾊｳ\r\n"), Encoding::kCodePage932, false,
       kWhole},
      {"half-width publisher, valid UTF-8 of Latin letters", Sjis("|4088|ﾏｲﾅｰ\r\n"), Encoding::kCodePage932, false,
       kWhole},
      {"full-width Shift_JIS", Sjis("|佐伯遼|佐伯 遼|さえき りょう||\r\n"), Encoding::kCodePage932, false, kWhole},
      {"a stray zero byte", Sjis("|佐藤|佐藤|サ") + std::string(1, '\0') + Sjis("トウ||\r\n"),
       Encoding::kCodePage932, false, kWhole},
      {"ASCII reads the same either way", "|abc|abc|||\r\n", Encoding::kCodePage932, false, kWhole},
      {"only zero bytes", std::string(8, '\0'), Encoding::kCodePage932, false, kWhole},
      {"UTF-8 of Latin letters only: nothing to tell it by", "|Café|Café|||\r\n", Encoding::kCodePage932, false,
       kWhole},
      {"縺ｱ is ぱ in UTF-8, but the rest is no UTF-8", Sjis("|縺ｱ|佐藤|サトウ||\r\n"), Encoding::kCodePage932,
       false, kWhole},
      {"らく holds 炭 in UTF-8, each after a stray byte", Sjis("VORNA2=らくらく\r\n"), Encoding::kCodePage932, false,
       kWhole},
      {"水 in UTF-8 is 豌ｴ in Shift_JIS: one character is no evidence", "VORNA2=水\r\n", Encoding::kCodePage932,
       false, kWhole},
      {"full-width UTF-8", utf8_line, Encoding::kUtf8, false, kWhole},
      {"half-width katakana in UTF-8", "VORNA2=ﾉｳﾊｳ\r\n", Encoding::kUtf8, false, kWhole},
      {"UTF-8 with mark, ASCII only", "\xEF\xBB\xBF|a|a|||\r\n", Encoding::kUtf8, true, kWhole},
      {"UTF-8 cut after the first byte of う", utf8_line.substr(0, u + 1), Encoding::kUtf8, false, u},
      {"UTF-8 cut inside its last character, one Japanese character before it", "VORNA2=ﾉ\r\n|ab|\xE6\xB0",
       Encoding::kUtf8, false, 16},
      {"UTF-8 with a Shift_JIS line added", utf8_line + Sjis("|水野|水野|みずの||\r\n"), Encoding::kUtf8, false,
       utf8_line.size() + 1},
      {"UTF-8 with mark and a Shift_JIS line added", "\xEF\xBB\xBF" + utf8_line + Sjis("|水野|||\r\n"),
       Encoding::kUtf8, true, 3 + utf8_line.size() + 1},
      {"UTF-8 with a Latin-1 line", "|Beyonc\xE9|||\r\n" + utf8_line, Encoding::kUtf8, false, 7},
      {"a Shift_JIS line above more UTF-8", Sjis("|水野|水野|みずの||\r\n") + utf8_line + utf8_line,
       Encoding::kUtf8, false, 1},
      {"UTF-16 LE without mark, 一 among ASCII", kUtf16LeIchi, Encoding::kUtf16Le, false, kWhole},
      {"UTF-16 BE without mark, 一 among ASCII", kUtf16BeIchi, Encoding::kUtf16Be, false, kWhole},
      {"UTF-16 LE without mark, zero bytes at one parity", std::string("|\0a\0|\0\xB5\x30|\0\r\0\n\0", 14),
       Encoding::kUtf16Le, false, kWhole},
      {"UTF-16 BE without mark, zero bytes at one parity", std::string("\0|\0a\0|\x30\xB5\0|\0\r\0\n", 14),
       Encoding::kUtf16Be, false, kWhole},
      {"UTF-16 LE with mark", "\xFF\xFE" + kUtf16LeIchi, Encoding::kUtf16Le, true, kWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const SavedEncoding saved = EncodingOf(c.bytes);
    EXPECT_EQ(saved.encoding, c.encoding);
    EXPECT_EQ(saved.mark, c.mark);
    EXPECT_EQ(saved.stray_at, c.stray_at);
  }
}

// The first lines that are not empty, decoded, so that the user knows the
// file again; a line with bytes that are no UTF-8 up to them, marked so.
TEST(SavedEncodingTest, ShowsTheFirstLinesDecoded) {
  const std::string utf8 = "\r\n|佐伯遼|a|||\r\n\r\n|水野|b|||\r\n|三|c|||\r\n|四|d|||\r\n";
  struct Case {
    const char* why;
    std::string bytes;
    std::vector<std::string> lines;  // UTF-8
  } const cases[] = {
      {"UTF-8", utf8, {"|佐伯遼|a|||", "|水野|b|||", "|三|c|||"}},
      {"UTF-16 with mark", std::string("\xFF\xFE|\0\xB5\x30|\0", 8), {"|サ|"}},
      {"UTF-8 cut inside a character", "|佐伯遼|a|||\r\n|水\xE9\x87", {"|佐伯遼|a|||", "|水…"}},
      {"UTF-8 with a Shift_JIS line", "|佐伯遼|a|||\r\n" + Sjis("|水野|b|||\r\n") + "|三|c|||\r\n",
       {"|佐伯遼|a|||", "|…", "|三|c|||"}},
      {"stray byte on the first line", "|Beyonc\xE9|||\r\n|佐伯遼|a|||\r\n|水野|b|||\r\n",
       {"|Beyonc…", "|佐伯遼|a|||", "|水野|b|||"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> lines;
    for (const std::string& line : DecodedLines(c.bytes, EncodingOf(c.bytes), 3)) lines.push_back(Utf8(line));
    EXPECT_EQ(lines, c.lines);
  }
}

// A long file is decoded only from its start: a line cut there ends before
// the character the cut falls in, wherever that is, and is marked as going
// on.
TEST(SavedEncodingTest, DecodesOnlyTheStartOfALongFile) {
  for (std::size_t ascii = 0; ascii < 3; ++ascii) {
    SCOPED_TRACE(ascii);
    std::string bytes = std::string(ascii, 'a');
    while (bytes.size() < 10000) bytes += "水";
    const std::vector<std::string> lines = DecodedLines(bytes, EncodingOf(bytes), 3);
    ASSERT_EQ(lines.size(), 1u);
    const std::string shown = Utf8(lines[0]);
    const std::string whole = bytes.substr(0, ascii + (4096 - ascii) / 3 * 3);
    EXPECT_EQ(shown.size(), whole.size() + std::string("…").size());
    EXPECT_TRUE(shown == whole + "…");
  }
}

// A file only in part UTF-8 is reported with the line of its first stray
// byte, and advised to be copied first: saved again as it is, its other part
// may be lost.
TEST(SavedEncodingTest, ReportsAFileInPartUtf8WithTheLine) {
  const std::string bytes = "|佐伯遼|a|||\r\n|水野|b|||\r\n" + Sjis("|三|c|||\r\n");
  FileReport report("AuthDB.dat", true);
  ASSERT_TRUE(ReportForeignEncoding(bytes, EncodingOf(bytes), kDictionaryConsequence, report));
  ASSERT_EQ(report.findings.size(), 1u);
  const std::string message = Utf8(report.findings[0].message);
  EXPECT_NE(message.find("少なくとも一部が UTF-8 で保存されています（3行目から"), std::string::npos) << message;
  EXPECT_NE(message.find("コピーを取って"), std::string::npos) << message;
  EXPECT_EQ(report.findings[0].texts.size(), 3u);
  EXPECT_EQ(Utf8(report.summary).rfind("AuthDB.dat: コピーを取ってから", 0), 0u) << Utf8(report.summary);
}

}  // namespace
}  // namespace bk::check
