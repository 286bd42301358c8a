// The run log and the kept pages end to end: the real plug-in in the
// stand-in host under Wine, the log read back from the working folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "e2e_harness.h"
#include "record/record.h"
#include "record/work_files.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"
#include "testsupport/unreadable_file.h"
#include "text/lines.h"

namespace bk::e2e {
namespace {

const std::string kBookA = "9784991234507";
const std::string kBookB = "9784991234606";
const std::string kBookC = "9784991234705";
const std::string kRejected = "9784991234500";  // wrong check digit
const std::string kNoPage = "9784991234903";
const std::string kNoTitle = "9784991234118";
const std::string kTooLarge = "9784991234125";

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

std::string SourcePath(const std::string& relative) {
  return WindowsPath(std::string(BK_SOURCE_DIR) + "/" + relative);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// The log of the sandbox's working folder, in UTF-8: its rows, each split at
// the tabs, and whether every line ended in CR LF.
struct Log {
  std::vector<std::vector<std::string>> rows;
  bool crlf = true;
  // The cells of the row whose first cell is `first`; none when absent.
  std::vector<std::string> Row(const std::string& first) const {
    for (const auto& row : rows) {
      if (row[0] == first) return row;
    }
    return {};
  }
  // The rows of the codes section.
  std::vector<std::vector<std::string>> Codes() const {
    std::vector<std::vector<std::string>> codes;
    bool in_codes = false;
    for (const auto& row : rows) {
      if (row[0] == "番号") {
        in_codes = true;
      } else if (in_codes && row.size() == 1 && row[0].empty()) {
        break;
      } else if (in_codes) {
        codes.push_back(row);
      }
    }
    return codes;
  }
  // The rows after the names section's heading.
  std::vector<std::vector<std::string>> Names() const {
    std::vector<std::vector<std::string>> names;
    bool in_names = false;
    for (const auto& row : rows) {
      if (in_names) names.push_back(row);
      in_names = in_names || row[0] == "読みのない名前";
    }
    return names;
  }
};

Log ReadLog(const Sandbox& box) {
  const std::string bytes = ReadFileBytes(box.work_dir + std::string(kRunLogFile));
  Log log;
  std::size_t lf = 0;
  while ((lf = bytes.find('\n', lf + 1)) != std::string::npos) log.crlf = log.crlf && bytes[lf - 1] == '\r';
  for (std::string_view line : SplitLines(bytes)) log.rows.push_back(Split(test::Utf8(line), '\t'));
  return log;
}

std::string KeptPath(const Sandbox& box, const std::string& code) {
  return box.work_dir + std::string(kKeptPagesFolder) + "\\" + code + ".html";
}

std::vector<std::string> Isbns(const std::string& result_path) {
  std::vector<std::string> isbns;
  for (const std::string& line : ResultLines(result_path)) isbns.push_back(FieldOf(line, field::Isbn));
  return isbns;
}

// A page too large for the 32-bit address space (the title block of a sample
// page, then 160 MB of line breaks): its book runs out of memory.
void WriteTooLargePage(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << ReadFileBytes(SourcePath("sample-site/" + kBookB + ".html"));
  const std::string breaks(1 << 20, '\n');
  for (int megabytes = 0; megabytes < 160; ++megabytes) out.write(breaks.data(), breaks.size());
  ASSERT_TRUE(out.good());
}

// One lookup that reaches every outcome, then Stop: the log row by row, the
// kept page as it was downloaded, the result file as it always was.
TEST(RunLog, TellsWhatBecameOfEveryCode) {
  Sandbox box(TestName());
  for (const std::string& code : {kBookA, kBookB, kBookC}) box.AddSamplePage(code);
  const std::string no_title_page = SourcePath("page/tests/fixtures/inspect/no_title.html");
  ASSERT_TRUE(CopyFileA(no_title_page.c_str(), (box.pages_dir + "\\" + kNoTitle + ".html").c_str(), FALSE));
  const std::string big_page = box.pages_dir + "\\" + kTooLarge + ".html";
  WriteTooLargePage(big_page);
  const std::string codes = box.dir + "codes.txt";
  test::WriteFileBytes(codes, kBookA + "\r\n" + kRejected + "\r\n\r\n" + kNoPage + "\r\n" + kNoTitle + "\r\n" +
                                  kTooLarge + "\r\n" + kBookB + "\r\n" + kBookC + "\r\n");
  RunControl control;
  control.stop_at_counter = "7/8";
  const HostRun run = RunHost(box, {"--pages", box.pages_dir, "--codes", codes, "--log"}, {},
                              control);
  DeleteFileA(big_page.c_str());
  EXPECT_TRUE(run.dialogs.empty());
  EXPECT_EQ(Isbns(box.result_path()), (std::vector<std::string>{kBookA, kBookB}));

  const Log log = ReadLog(box);
  EXPECT_TRUE(log.crlf);
  ASSERT_FALSE(log.rows.empty());
  EXPECT_EQ(log.rows[0], (std::vector<std::string>{"booklookup 検索ログ", "1"}));
  EXPECT_EQ(log.Row("バージョン"), (std::vector<std::string>{"バージョン", "1.2.3"}));
  EXPECT_EQ(log.Row("入力の行数"), (std::vector<std::string>{"入力の行数", "8"}));
  EXPECT_EQ(log.Row("結果の行数"), (std::vector<std::string>{"結果の行数", "2"}));
  EXPECT_EQ(log.Row("結果ファイル"), (std::vector<std::string>{"結果ファイル", test::Utf8(box.result_path())}));
  EXPECT_EQ(log.Row("終わり方"), (std::vector<std::string>{"終わり方", "中止ボタンで検索をやめました。"}));
  EXPECT_EQ(log.Row("日時").size(), 2u);

  const std::string kept = std::string(kKeptPagesFolder) + "\\" + kNoTitle + ".html";
  const struct {
    std::string input, code, outcome, detail_start, kept_page;
  } expected[] = {
      {kBookA, kBookA, "取得", "月夜の図書館", ""},
      {kRejected, "", "対象外", "kuraloq が ISBN として受け付けませんでした。", ""},
      {"", "", "対象外", "空の行です。", ""},
      {kNoPage, kNoPage, "ページなし", "書店のサイトからこの本のページが届きませんでした。", ""},
      {kNoTitle, kNoTitle, "書名なし", "ページに書名が見つかりませんでした。", kept},
      {kTooLarge, kTooLarge, "メモリ不足", "ページが大きすぎてメモリに収まらなかったため", ""},
      {kBookB, kBookB, "取得", "港町の天気図", ""},
      {kBookC, "", "未検索", "中止ボタンで検索をやめたため", ""},
  };
  const auto rows = log.Codes();
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    ASSERT_EQ(rows[i].size(), 6u);
    EXPECT_EQ(rows[i][0], std::to_string(i + 1));
    EXPECT_EQ(rows[i][1], expected[i].input);
    EXPECT_EQ(rows[i][2], expected[i].code);
    EXPECT_EQ(rows[i][3], expected[i].outcome);
    EXPECT_EQ(rows[i][4].rfind(expected[i].detail_start, 0), 0u) << rows[i][4];
    EXPECT_EQ(rows[i][5], expected[i].kept_page);
  }
  EXPECT_NE(rows[4][4].find(kept), std::string::npos) << "the detail names the kept page";
  EXPECT_NE(rows[5][4].find("64 MB"), std::string::npos) << "a page past the limit is said not to be kept";
  EXPECT_EQ(ReadFileBytes(box.work_dir + kept), ReadFileBytes(no_title_page));
  EXPECT_FALSE(FileExists(KeptPath(box, kTooLarge)));

  EXPECT_EQ(log.Names(), (std::vector<std::vector<std::string>>{
                             {"水野千歳", "水野千歳", "|水野千歳|水野千歳|"},
                             {"高田ゆう", "高田ゆう", "|高田ゆう|高田ゆう|"},
                             {"佐伯遼", "佐伯遼", "|佐伯遼|佐伯遼|"}}));

  // The stand-in host's --log prints the same log after its summary.
  const std::size_t summary = run.output.find("Summary: 2 books from 8 codes");
  const std::size_t printed = run.output.find("\nRun log ");
  ASSERT_NE(summary, std::string::npos) << run.output;
  ASSERT_NE(printed, std::string::npos) << run.output;
  EXPECT_LT(summary, printed);
  EXPECT_NE(run.output.find("8\t" + kBookC + "\t\t未検索\t中止ボタンで", printed), std::string::npos) << run.output;
}

TEST(RunLog, AnErrorThatEndsTheRunIsInTheLogAndNoCodeWasLookedUp) {
  Sandbox box(TestName());
  box.AddSamplePage(kBookA);
  box.AddSamplePage(kBookB);
  const test::UnreadableFile locked(box.work_dir + "AuthDB.dat");
  // The host answers the dialog and tells its text (UTF-8) on stderr.
  RunControl control;
  control.host_answers_dialogs = true;
  const HostRun run = RunHost(box, {"--pages", box.pages_dir}, {kBookA, kBookB}, control);
  EXPECT_EQ(run.exit_code, 3) << run.output;
  std::vector<std::string> told;
  for (std::string_view line : SplitLines(run.errors)) {
    if (line.substr(0, 8) == "dialog: ") told.emplace_back(line.substr(8));
  }
  ASSERT_EQ(told.size(), 1u) << run.errors;
  EXPECT_NE(told[0].find("AuthDB.dat"), std::string::npos) << told[0];
  const Log log = ReadLog(box);
  EXPECT_EQ(log.Row("終わり方"), (std::vector<std::string>{"終わり方", told[0]}));
  EXPECT_EQ(log.Row("結果の行数"), (std::vector<std::string>{"結果の行数", "0"}));
  const auto rows = log.Codes();
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) EXPECT_EQ(row[3], "未検索") << row[1];
  EXPECT_EQ(rows[0][4].rfind("この本の検索中にエラーが起きた", 0), 0u) << rows[0][4];
  EXPECT_EQ(rows[1][4].rfind("エラーで検索を中止したため", 0), 0u) << rows[1][4];
}

// A log that cannot be written changes nothing else, and leaves no part of
// itself: its name taken by a folder, or the file held open by a program
// that shares it with nobody.
TEST(RunLog, ALogThatCannotBeWrittenLeavesTheRunAsItWas) {
  for (const bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "a folder in the way" : "a locked log");
    Sandbox box(TestName() + (folder ? "Folder" : "Locked"));
    box.AddSamplePage(kBookA);
    const std::string log_path = box.work_dir + std::string(kRunLogFile);
    std::unique_ptr<test::UnreadableFile> locked;
    if (folder) {
      CreateDirectoryA(log_path.c_str(), nullptr);
    } else {
      locked = std::make_unique<test::UnreadableFile>(log_path);
    }
    const std::string result = box.dir + "result.txt";
    const HostRun run = RunHost(box, {"--pages", box.pages_dir, "--result", result}, {kBookA, kNoPage});
    locked.reset();
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(run.dialogs.empty());
    EXPECT_EQ(Isbns(result), std::vector<std::string>{kBookA});
    if (!folder) {
      // Untouched, or whole if the system let the rename through.
      const std::string bytes = ReadFileBytes(log_path);
      EXPECT_TRUE(bytes.empty() || bytes.find(test::Sjis("読みのない名前")) != std::string::npos) << bytes;
    }
    // Nothing beside it: the side file went with the failed rename.
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((box.work_dir + "*.tmp").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << found.cFileName;
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
  }
}

// The next lookup removes the pages that the last one's log lists as kept,
// and nothing else: not the user's files, also those whose names look like
// codes. A file of a page's name that the plug-in did not make is never
// written over, however its name is cased.
TEST(RunLog, TheNextLookupRemovesOnlyWhatTheLastOneKept) {
  Sandbox box(TestName());
  box.AddSamplePage(kBookA);
  const std::string no_title_page = SourcePath("page/tests/fixtures/inspect/no_title.html");
  for (const std::string& code : {kNoTitle, kTooLarge}) {
    ASSERT_TRUE(CopyFileA(no_title_page.c_str(), (box.pages_dir + "\\" + code + ".html").c_str(), FALSE));
  }
  const std::string folder = box.work_dir + std::string(kKeptPagesFolder) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string users[] = {kTooLarge + ".HTML", "1765627200.html", "20261213-01.html", "memo.txt",
                               kNoTitle + ".html.bak"};
  for (const std::string& name : users) test::WriteFileBytes(folder + name, "the user's " + name);

  RunHost(box, {"--pages", box.pages_dir}, {kNoTitle, kTooLarge});
  EXPECT_EQ(ReadFileBytes(KeptPath(box, kNoTitle)), ReadFileBytes(no_title_page));
  const auto rows = ReadLog(box).Codes();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[1][4].find("上書きしませんでした"), std::string::npos) << rows[1][4];
  EXPECT_EQ(rows[1][5], "");

  RunHost(box, {"--pages", box.pages_dir}, {kBookA});
  EXPECT_FALSE(FileExists(KeptPath(box, kNoTitle)));
  for (const std::string& name : users) EXPECT_EQ(ReadFileBytes(folder + name), "the user's " + name) << name;
  EXPECT_EQ(Isbns(box.result_path()), std::vector<std::string>{kBookA});
}

}  // namespace
}  // namespace bk::e2e
