#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runlog/log_reader.h"
#include "testsupport/sjis.h"

namespace bk {
namespace {

using test::Sjis;
using test::Utf8;

// The log of a run that reached every outcome, as the plug-in writes it.
std::string EveryOutcomeLog() {
  std::ifstream in(std::string(BK_SOURCE_DIR) + "/runlog/tests/fixtures/every-outcome.txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Sjis(bytes.str());
}

std::string Problems(const LogReading& reading) {
  std::string all;
  for (const std::string& p : reading.problems) all += Utf8(p) + "\n";
  return all;
}

TEST(RunLogReader, ReadsWhatThePluginWrites) {
  const LogReading r = ReadRunLogText(EveryOutcomeLog());
  EXPECT_EQ(Problems(r), "");
  EXPECT_EQ(r.format, 1);
  EXPECT_EQ(r.version, "1.2.3");
  EXPECT_EQ(r.date, "2025-03-04 05:06:07");
  EXPECT_EQ(r.input_lines, "9");
  EXPECT_EQ(r.result_lines, "2");
  EXPECT_EQ(Utf8(r.result_path), "C:\\作業\\result.txt");
  EXPECT_EQ(Utf8(r.ending), "中止ボタンで検索をやめました。");
  ASSERT_EQ(r.codes.size(), 9u);
  EXPECT_EQ(r.codes[0].position, "1");
  EXPECT_EQ(Utf8(r.codes[0].detail), "月夜の 図書館");
  EXPECT_TRUE(r.codes[0].is_book);
  EXPECT_EQ(r.codes[2].input, "");
  EXPECT_EQ(Utf8(r.codes[2].outcome), "対象外");
  EXPECT_FALSE(r.codes[2].is_book);
  EXPECT_EQ(r.codes[4].code, "9784991234118");
  EXPECT_EQ(r.codes[4].kept_page, "booklookup-pages\\9784991234118.html");
  EXPECT_EQ(Utf8(r.codes[8].outcome), "未検索");
  ASSERT_EQ(r.names.size(), 2u);
  EXPECT_EQ(Utf8(r.names[1].name), "高田 ゆう");
  EXPECT_EQ(Utf8(r.names[1].key_form), "高田ゆう");
  EXPECT_EQ(Utf8(r.names[1].line_start), "|高田ゆう|高田 ゆう|");
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Logs cut short or edited by hand: what is read, and the one sentence that
// says what could not be.
TEST(RunLogReader, KeepsWhatItCanOfABrokenLog) {
  const std::string log = EveryOutcomeLog();
  const std::size_t row5 = log.find("\r\n5\t") + 2;
  const std::size_t names = log.find(Sjis("読みのない名前"));
  struct Case {
    const char* what;
    std::string text;
    std::size_t codes;
    std::size_t names;
    const char* problem;  // the start of the first problem; "" for none
  } cases[] = {
      {"empty file", "", 0, 0, "このファイルは booklookup の検索ログではありません"},
      {"another file", Sjis("|水野千歳|水野千歳|みずの ちとせ||\r\n"), 0, 0, "このファイルは booklookup"},
      {"cut after the header", log.substr(0, log.find(Sjis("番号"))), 0, 0, "ログが途中で終わっていて、コードの一覧"},
      {"cut inside row 5", log.substr(0, row5 + 20), 5, 0, "14行目は列が足りません"},
      {"cut inside a character", log.substr(0, row5 + 32), 5, 0, "14行目は列が足りません"},
      {"cut before the names", log.substr(0, names), 9, 0, "ログが途中で終わっていて、読みのない名前"},
      {"a name row cut short", log.substr(0, log.size() - 30), 9, 2, "22行目は列が足りません"},
      {"line feeds only", Replaced(Replaced(log, "\r\n\r\n", "\n\n"), "\r\n\r\n", "\n\n"), 9, 2, ""},
      {"a later format", Replaced(log, Sjis("検索ログ\t1"), Sjis("検索ログ\t2")), 9, 2, "このログの形式は 2 で"},
      {"an unknown header row", Replaced(log, Sjis("日時"), Sjis("日付")), 9, 2, "3行目は読めない行なので"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LogReading r = ReadRunLogText(c.text);
    EXPECT_EQ(r.codes.size(), c.codes);
    EXPECT_EQ(r.names.size(), c.names);
    if (*c.problem == '\0') {
      EXPECT_EQ(Problems(r), "");
    } else {
      ASSERT_FALSE(r.problems.empty());
      EXPECT_EQ(Utf8(r.problems[0]).rfind(c.problem, 0), 0u) << Problems(r);
    }
  }
}

// A log cut at any byte is read without a fault, never with more rows than
// the whole log has.
TEST(RunLogReader, EveryCutIsRead) {
  const std::string log = EveryOutcomeLog();
  for (std::size_t n = 0; n <= log.size(); ++n) {
    const LogReading r = ReadRunLogText(std::string_view(log).substr(0, n));
    ASSERT_LE(r.codes.size(), 9u) << n;
    ASSERT_LE(r.names.size(), 2u) << n;
  }
}

}  // namespace
}  // namespace bk
