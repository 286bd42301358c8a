#include "check-data/report.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "check-data/check_work_dir.h"
#include "check-data/messages.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"
#include "text/utf8.h"

namespace bk::check {
namespace {

using test::Sjis;

// A line with thousands of findings of one kind lists the first few and
// counts the rest; every one counts in the summary. Other kinds and other
// lines are listed on their own.
TEST(ReportTest, ManyFindingsOfOneKindOnALineAreCounted) {
  FileReport report("AuthDB.dat");
  for (std::size_t i = 0; i < 4096; ++i) report.Add(Severity::kProblem, 1, kZeroByte, {Number(i)}, "x");
  report.Add(Severity::kProblem, 1, kEmptyKey, {}, "x");
  report.Add(Severity::kProblem, 2, kZeroByte, {"1"}, "x");
  EXPECT_EQ(report.findings.size(), 5u);
  EXPECT_EQ(report.findings[2].more, 4093u);
  EXPECT_EQ(report.Count(Severity::kProblem), 4098u);
  const std::string text = AnsiToUtf8(FormatReport(report, false));
  EXPECT_NE(text.find("ほかに 4,093 件"), std::string::npos) << text;
}

// A file with a finding of one kind on each of thousands of lines lists the
// first thousand and counts the rest in one line that names the first; the
// same pattern as a note of the other kind is counted apart, and only
// --notes lists its count.
TEST(ReportTest, ManyFindingsOfOneKindInAFileAreCounted) {
  FileReport report("AuthDB.dat");
  for (std::size_t line = 5; line < 1505; ++line) report.Add(Severity::kProblem, line, kEmptyKey, {}, "x");
  // A line listed already lists its few past the thousand, as any line does.
  report.Add(Severity::kProblem, 5, kEmptyKey, {}, "x");
  for (std::size_t line = 2000; line < 3002; ++line) report.Add(Severity::kQuietNote, line, kEmptyKey, {}, "x");
  EXPECT_EQ(report.Count(Severity::kProblem), 1501u);
  EXPECT_EQ(report.Count(Severity::kQuietNote), 1002u);
  ASSERT_EQ(report.unlisted.size(), 2u);
  EXPECT_EQ(report.unlisted[0].count, 500u);
  EXPECT_EQ(report.unlisted[0].first_line, 5u);
  EXPECT_EQ(report.unlisted[1].count, 2u);
  EXPECT_EQ(report.findings.size(), 2001u);
  const std::string quiet = AnsiToUtf8(FormatReport(report, false));
  EXPECT_NE(quiet.find("問題 5行目と同じ種類のものが、ほかに 500 件あります（同じ種類は 1,000 件まで"),
            std::string::npos)
      << quiet.substr(quiet.size() - 400);
  EXPECT_EQ(quiet.find("ほかに 2 件"), std::string::npos);
  EXPECT_NE(AnsiToUtf8(FormatReport(report, true)).find("注意 2000行目と同じ種類のものが、ほかに 2 件"),
            std::string::npos);
}

// A long line is shown around the place a finding points at, cut between
// characters, with "…" where text is left out.
TEST(ReportTest, LongLineIsShownAroundThePlace) {
  const std::string line = Sjis(std::string(300, 'a') + "漢字" + std::string(300, 'b'));
  const std::string shown = AnsiToUtf8(Excerpt(line, 300));
  EXPECT_LT(shown.size(), 200u);
  EXPECT_NE(shown.find("漢字"), std::string::npos) << shown;
  EXPECT_EQ(shown.rfind("…", 0), 0u) << shown;
  // Cut before a two-byte character, never inside it.
  const std::string kana = Sjis(std::string(1, 'a') + std::string(200, 'x') + "ア");
  for (std::size_t at = 0; at < line.size(); at += 37) EXPECT_EQ(Excerpt(line, at).find("<"), std::string::npos);
  EXPECT_EQ(AnsiToUtf8(Excerpt(Sjis("アイウエオ" + std::string(200, 'z')), 3)).find("ア"), 0u);
  EXPECT_EQ(Excerpt(kana, 0).find('<'), std::string::npos);
}

// Running out of memory while one file is checked says which file, with a
// status of its own; the other files are still checked.
TEST(ReportTest, OutOfMemoryNamesTheFile) {
  test::TempDir dir;
  dir.Write("AuthDB.dat", "|a|a|b||\r\n");
  const FileReport report =
      CheckFile(dir.PathOf("AuthDB.dat"), "AuthDB.dat", "", [](std::string) -> FileReport { throw std::bad_alloc(); });
  EXPECT_TRUE(report.out_of_memory);
  const std::string text = AnsiToUtf8(FormatReport(report, false));
  EXPECT_NE(text.find("AuthDB.dat: 調べている途中でメモリが足りなくなった"), std::string::npos) << text;
}

}  // namespace
}  // namespace bk::check
