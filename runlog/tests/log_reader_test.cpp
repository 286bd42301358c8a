#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runlog/log_reader.h"
#include "testsupport/sjis.h"

namespace bk {
namespace {

using test::Sjis;
using test::Utf8;

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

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

// The header's values and each row's cells joined by tabs, in UTF-8 for
// readable failures; a code row of a book ends in " *".
std::string HeaderOf(const LogReading& r) {
  return std::to_string(r.format) + "\t" + r.version + "\t" + r.date + "\t" + r.input_lines + "\t" + r.result_lines +
         "\t" + Utf8(r.result_path) + "\t" + Utf8(r.ending);
}

std::vector<std::string> CodeRows(const LogReading& r) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < r.codes.size(); ++i) {
    const LoggedCode c = r.codes[i];
    std::string row;
    for (std::string_view cell : {c.position, c.input, c.code, c.outcome, c.detail, c.kept_page}) {
      row += Utf8(cell) + "\t";
    }
    rows.push_back(row + (c.is_book ? " *" : ""));
  }
  return rows;
}

std::vector<std::string> NameRows(const LogReading& r) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < r.names.size(); ++i) {
    const LoggedName n = r.names[i];
    rows.push_back(Utf8(n.name) + "\t" + Utf8(n.key_form) + "\t" + Utf8(n.line_start));
  }
  return rows;
}

std::vector<std::string> First(const std::vector<std::string>& rows, std::size_t count) {
  return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(std::min(count, rows.size()))};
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

std::string ReplacedAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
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

// Edits people make when they open the log in Notepad and save it again.
// Sections are found by their heading rows, so no edit between rows loses
// the rows after it, and only a log that ends inside a row or before a
// section is told as cut short.
TEST(RunLogReader, KeepsEveryRowOfAHandEditedLog) {
  const std::string log = EveryOutcomeLog();
  const LogReading clean = ReadRunLogText(log);
  const std::string cut = "14行目は列が足りません（行が途中で切れています）。読めたところだけを表示します。";
  const std::string names_missing =
      "ログが途中で終わっていて、読みのない名前の一覧がありません。検索の途中でファイルの書き込みが止まったと考えられます。";
  const std::string empty_before_row4 = Replaced(log, "\r\n4\t", "\r\n\r\n4\t");
  struct Case {
    const char* what;
    const char* why;
    std::string text;
    std::size_t codes;       // rows read; the first same_codes of them as in the clean log
    std::size_t same_codes;
    std::size_t names;
    std::size_t problems;
    std::string first_problem;  // "" when there is none
    std::string last_problem;
  } cases[] = {
      {"an empty line inside the codes section", "a section ends at the next heading row, not at an empty line",
       empty_before_row4, 9, 9, 2, 0, "", ""},
      {"a line of spaces after the header", "a blank line is no row of the header",
       Replaced(log, "\r\n\r\n", "\r\n   \r\n"), 9, 9, 2, 0, "", ""},
      {"full-width spaces and tabs before the names", "full-width spaces are blank too",
       Replaced(log, "\r\n\r\n" + Sjis("読みのない"), "\r\n" + Sjis("　\t ") + "\r\n" + Sjis("読みのない")), 9, 9, 2,
       0, "", ""},
      {"a million tabs on a line of the codes section", "a line of tabs only is blank, however long",
       Replaced(log, "\r\n4\t", "\r\n" + std::string(1'000'000, '\t') + "\r\n4\t"), 9, 9, 2, 0, "", ""},
      {"line ends of a lone CR", "a lone CR ends a line as CR LF does", ReplacedAll(log, "\r\n", "\r"), 9, 9, 2, 0,
       "", ""},
      {"saved as UTF-8 with a byte-order mark", "Notepad's UTF-8 is read as the text it holds",
       kUtf8Mark + Utf8(log), 9, 9, 2, 0, "", ""},
      {"saved as UTF-8 without a mark", "the title row in UTF-8 tells the encoding", Utf8(log), 9, 9, 2, 0, "", ""},
      {"a broken character in UTF-8", "a byte that starts no character takes no tab along",
       kUtf8Mark + Replaced(Utf8(log), "\r\n9\t", "\r\n9\xE3\t"), 9, 8, 2, 0, "", ""},
      {"a row that lost its last tab", "a short row followed by more rows is no cut, its missing cells are empty",
       Replaced(log, Sjis("空の行です。\t"), Sjis("空の行です。")), 9, 9, 2, 1,
       "12行目は列が足りません。足りない列は空として読みました。", ""},
      {"cut inside row 5 after an empty line", "a log that ends inside a row is still told as cut short",
       empty_before_row4.substr(0, empty_before_row4.find("\r\n5\t") + 22), 5, 4, 0, 2,
       "15行目は列が足りません（行が途中で切れています）。読めたところだけを表示します。", names_missing},
      {"a thousand junk lines after the header", "the problems name the first lines and count the rest",
       Replaced(log, "\r\n\r\n", "\r\n" + ReplacedAll(std::string(1000, 'x'), "x", "x\r\n")), 9, 9, 2,
       kMostListedLineProblems + 1, "8行目は読めない行なので、飛ばしました。",
       "このほかにも、読めない行か列の足りない行が 800 行あります。"},
      {"the codes heading row deleted", "a log with its names section was not cut short",
       Replaced(log, log.substr(log.find(Sjis("番号\t")), log.find("\r\n1\t") + 2 - log.find(Sjis("番号\t"))), ""),
       0, 0, 2, 10, "9行目は読めない行なので、飛ばしました。",
       "コードの一覧の見出しの行（「番号」で始まる行）がないので、コードの一覧を読めません。ログを書き直したときに消えたと考えられます。もう一度検索してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.why);
    const LogReading r = ReadRunLogText(c.text);
    EXPECT_EQ(HeaderOf(r), HeaderOf(clean));
    EXPECT_EQ(r.codes.size(), c.codes);
    EXPECT_EQ(First(CodeRows(r), c.same_codes), First(CodeRows(clean), c.same_codes));
    EXPECT_EQ(NameRows(r), First(NameRows(clean), c.names));
    EXPECT_EQ(r.problems.size(), c.problems) << Problems(r);
    if (c.problems > 0 && r.problems.size() == c.problems) {
      EXPECT_EQ(Utf8(r.problems.front()), c.first_problem);
      if (c.problems > 1) {
        EXPECT_EQ(Utf8(r.problems.back()), c.last_problem);
      }
    }
  }
}

// A log saved as UTF-8 is converted a piece at a time: a large one, with
// characters across the pieces' ends, reads as the log it was.
TEST(RunLogReader, LargeUtf8LogReadsAsTheLogItWas) {
  const std::string log = EveryOutcomeLog();
  const std::size_t rows = log.find("\r\n1\t") + 2;
  const std::size_t rows_end = log.find("\r\n\r\n", rows) + 2;
  std::string large = log.substr(0, rows);
  for (int i = 0; i < 100; ++i) large += log.substr(rows, rows_end - rows);
  large += log.substr(rows_end);
  const LogReading expected = ReadRunLogText(large);
  ASSERT_EQ(expected.codes.size(), 900u);
  for (const std::string& saved : {kUtf8Mark + Utf8(large), Utf8(large)}) {
    const LogReading r = ReadRunLogText(saved);
    EXPECT_EQ(Problems(r), "");
    EXPECT_EQ(HeaderOf(r), HeaderOf(expected));
    EXPECT_EQ(CodeRows(r), CodeRows(expected));
    EXPECT_EQ(NameRows(r), NameRows(expected));
  }
}

// A log cut at any byte is read without a fault, never with more rows than
// the whole log has.
TEST(RunLogReader, EveryCutIsRead) {
  const std::string log = EveryOutcomeLog();
  for (std::size_t n = 0; n <= log.size(); ++n) {
    const LogReading r = ReadRunLogText(log.substr(0, n));
    ASSERT_LE(r.codes.size(), 9u) << n;
    ASSERT_LE(r.names.size(), 2u) << n;
  }
}

}  // namespace
}  // namespace bk
