#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runlog/log_text.h"
#include "runlog/notes.h"
#include "testsupport/sjis.h"

namespace bk {
namespace {

using test::Sjis;
using test::Utf8;

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(BK_SOURCE_DIR) + "/runlog/tests/fixtures/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TBase BookOf(const char* title, const char* author1, const char* reading1, const char* author2 = "") {
  TBase book;
  book[field::Title] = Sjis(title);
  book[field::Author1] = Sjis(author1);
  book[field::Author1Reading] = Sjis(reading1);
  book[field::Author2] = Sjis(author2);
  return book;
}

// A book whose authors the dictionary did not rename.
void NoteBookAsOnPage(RunLog& log, std::size_t i, const TBase& book) {
  NoteBook(log, log.codes[i], book, {book[field::Author1], book[field::Author2]});
}

KeptPage Kept(const char* path) { return {KeptPage::Status::kKept, path, ""}; }

// One run that reaches every outcome, ended by Stop, as the file holds it:
// the layout the guide describes and other programs read.
TEST(RunLogText, EveryOutcomeAsTheFileHoldsIt) {
  const std::vector<std::string> lines = {"9784991234507", "9784991234500", "", "9784991234903",
                                          "9784991234118", "9784991234125", "9784991234132",
                                          "9784991234606", "9784991234705"};
  RunLog log = StartRunLog("1.2.3", {2025, 3, 4, 5, 6, 7}, Sjis("C:\\作業\\result.txt"), lines);
  log.codes[0].code = "9784991234507";
  NoteBookAsOnPage(log, 0, BookOf("月夜の\t図書館", "水野千歳", "", "高田 ゆう"));
  NoteNotAccepted(log.codes[1]);
  NoteNotAccepted(log.codes[2]);
  log.codes[3].code = "9784991234903";
  NoteNoPage(log.codes[3]);
  log.codes[4].code = "9784991234118";
  NoteNoTitle(log.codes[4], Kept("booklookup-pages\\9784991234118.html"));
  log.codes[5].code = "9784991234125";
  NoteNoTitle(log.codes[5], {KeptPage::Status::kOverLimit, "", ""});
  log.codes[6].code = "9784991234132";
  NoteOutOfMemory(log.codes[6], {KeptPage::Status::kFailed, "", "Windows error 112"});
  log.codes[7].code = "9784991234606";
  NoteBookAsOnPage(log, 7, BookOf("港町の天気図", "水野千歳", "", ""));
  EndRunLog(log, RunEnd::kStopped, "", 2);
  const std::string text = RunLogText(log);
  EXPECT_EQ(Utf8(text), ReadFixture("every-outcome.txt"));
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "CR LF line breaks";
}

TEST(RunLogText, EachEndTellsTheCodesNotLookedUpWhy) {
  const struct {
    RunEnd how;
    const char* message;  // shown by the run
    const char* ending;   // the log's ending row
    const char* pending;  // start of the detail of a code not looked up
  } cases[] = {
      {RunEnd::kAllLookedUp, "", "一覧のすべての行を検索しました。", ""},
      {RunEnd::kStopped, "", "中止ボタンで検索をやめました。", "中止ボタンで"},
      {RunEnd::kNoConnection, "インターネットに接続されていません", "インターネットに接続されていません",
       "インターネットに接続されていなかった"},
      {RunEnd::kFailed, "ファイル「AuthDB.dat」を読み込めなかったため", "ファイル「AuthDB.dat」を読み込めなかったため",
       "エラーで検索を中止した"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    RunLog log = StartRunLog("1.2.3", {}, "r.txt", {"1", "2", "3"});
    NoteBookAsOnPage(log, 0, BookOf("本", "", ""));
    if (c.how == RunEnd::kFailed) NoteFailedAt(log.codes[1]);
    EndRunLog(log, c.how, Sjis(c.message), 1);
    EXPECT_EQ(Utf8(log.ending), c.ending);
    EXPECT_EQ(Utf8(log.codes[2].detail).rfind(c.pending, 0), 0u) << Utf8(log.codes[2].detail);
    EXPECT_EQ(log.codes[2].outcome, Outcome::kNotLookedUp);
    if (c.how == RunEnd::kFailed) {
      // The book's line was made but never written: the log must not let it
      // pass for imported. The code that failed says so itself.
      EXPECT_EQ(Utf8(log.codes[0].detail), "本（検索がエラーで中止されたため、取り込まれていません）");
      EXPECT_EQ(Utf8(log.codes[1].detail).rfind("この本の検索中にエラーが起きた", 0), 0u);
    } else {
      EXPECT_EQ(Utf8(log.codes[0].detail), "本");
    }
  }
}

TEST(RunLogText, NoCodesGiveTheSectionsWithoutRows) {
  RunLog log = StartRunLog("1.2.3", {2025, 12, 31, 23, 59, 58}, "r.txt", {});
  EndRunLog(log, RunEnd::kFailed, Sjis("検索するISBNを取得できませんでした"), 0);
  EXPECT_EQ(Utf8(RunLogText(log)),
            "booklookup 検索ログ\t1\r\nバージョン\t1.2.3\r\n日時\t2025-12-31 23:59:58\r\n入力の行数\t0\r\n"
            "結果の行数\t0\r\n結果ファイル\tr.txt\r\n終わり方\t検索するISBNを取得できませんでした\r\n\r\n"
            "番号\t入力\tコード\t結果\t詳細\t保存したページ\r\n\r\n"
            "読みのない名前\tキーの形\tAuthDB.dat の行の書き出し\r\n");
}

}  // namespace
}  // namespace bk
