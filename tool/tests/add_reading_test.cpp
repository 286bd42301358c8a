#include <gtest/gtest.h>

#include <optional>

#include "check-data/queries.h"
#include "inspect/page_record.h"
#include "platform/files.h"
#include "record/record.h"
#include "runlog/unread_names.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"
#include "tool/add_reading.h"

namespace bk::tool {
namespace {

using test::Sjis;
using test::Utf8;

TEST(PlanReadingLine, TheLineAndWhyNot) {
  const std::string crlf = Sjis("|やまだ|山田太郎|やまだ たろう||\r\n");
  struct Case {
    const char* what;
    std::optional<std::string> dictionary;
    const char* key_form;  // as the log gives it
    const char* name;
    const char* reading;
    std::string addition;  // the bytes appended, UTF-8
    const char* refusal;   // the start of the refusal; "" for none
  } cases[] = {
      {"no file yet", std::nullopt, "水野千歳", "水野千歳", "みずの ちとせ", "|水野千歳|水野千歳|みずの ちとせ||\r\n", ""},
      {"CR LF", crlf, "水野千歳", "水野千歳", "みずの", "|水野千歳|水野千歳|みずの||\r\n", ""},
      {"LF", Sjis("|やまだ|山田太郎|やまだ||\n"), "水野千歳", "水野千歳", "みずの", "|水野千歳|水野千歳|みずの||\n", ""},
      {"CR", Sjis("|やまだ|山田太郎|やまだ||\r"), "水野千歳", "水野千歳", "みずの", "|水野千歳|水野千歳|みずの||\r", ""},
      {"last line unended, closed by its bar", Sjis("# 著者\n|やまだ|山田太郎|やまだ||"), "水野千歳", "水野千歳",
       "みずの", "\n|水野千歳|水野千歳|みずの||\n", ""},
      {"empty file", std::string(), "水野千歳", "水野千歳", "みずの", "|水野千歳|水野千歳|みずの||\r\n", ""},
      {"key form differs", crlf, "高田ゆう", "高田 ゆう", "たかだ ゆう", "|高田ゆう|高田 ゆう|たかだ ゆう||\r\n", ""},
      {"katakana key", crlf, "ｱﾝﾑ-ｱ", "アン・ムーア", "あん むーあ", "|ｱﾝﾑ-ｱ|アン・ムーア|あん むーあ||\r\n", ""},
      // 0x7C, the bar, is also the second byte of 竹, 榎, 弓, 掛, 芸, 鋼, ポ and others.
      {"second bytes that are bars", crlf, "竹田花子", "竹田花子", "たけだ はなこ",
       "|竹田花子|竹田花子|たけだ はなこ||\r\n", ""},
      {"a reading with ポ", crlf, "ﾎﾟｰﾙﾏｰﾃｨﾝ", "ポール・マーティン", "ポール マーティン",
       "|ﾎﾟｰﾙﾏｰﾃｨﾝ|ポール・マーティン|ポール マーティン||\r\n", ""},
      {"a last line ending in ポ, whose bytes end as a bar would", Sjis("|ぽ|ポ|ポ||\r\n# メモ ポ"), "榎本一郎",
       "榎本一郎", "えのもと", "\r\n|榎本一郎|榎本一郎|えのもと||\r\n", ""},
      {"renamed by the log's key: the page's key stands first", crlf + Sjis("|水野千歳|水埜 千歳|||\r\n"), "水野千歳",
       "水埜 千歳", "みずの ちとせ", "", "AuthDB.dat の 2行目に、この名前に当たる"},
      {"renamed, from a log that keyed the new name", crlf + Sjis("|水野千歳|水埜 千歳|||\r\n"), "水埜千歳",
       "水埜 千歳", "みずの ちとせ", "", "AuthDB.dat の 2行目で、この名前は別のキーの行の名前"},
      {"last line without its closing bar", Sjis("|阿部|阿部|あべ"), "水野千歳", "水野千歳", "みずの", "",
       "AuthDB.dat の 1行目が「||」で終わっていない"},
      {"the same, ended by a line break", Sjis("|阿部|阿部|あべ\r\n\r\n# メモ\r\n"), "水野千歳", "水野千歳", "みずの",
       "", "AuthDB.dat の 1行目が「||」で終わっていない"},
      {"a last line of a key alone", Sjis("|やまだ|山田|やまだ||\r\n|竹田|\r\n"), "水野千歳", "水野千歳", "みずの", "",
       "AuthDB.dat の 2行目が「||」で終わっていない"},
      {"a last line of three columns, closed", Sjis("|やまだ|山田|やまだ|\r\n"), "水野千歳", "水野千歳", "みずの",
       "|水野千歳|水野千歳|みずの||\r\n", ""},
      {"key already there", crlf + Sjis("|水野千歳|水野千歳|||\r\n"), "水野千歳", "水野千歳", "みずの", "",
       "AuthDB.dat の 2行目に、この名前に当たる"},
      {"caught in a name column", Sjis("|みずの|水野千歳|みずの||\r\n"), "水野千歳", "水野千歳", "みずの", "",
       "AuthDB.dat の 1行目に"},
      {"UTF-8", std::string("|\xE6\xB0\xB4|\xE6\xB0\xB4|||\r\n"), "水野千歳", "水野千歳", "みずの", "",
       "AuthDB.dat は Shift_JIS"},
      {"UTF-16", std::string("\xFF\xFE|\0a\0|\0", 8), "水野千歳", "水野千歳", "みずの", "", "AuthDB.dat は Shift_JIS"},
      {"UTF-8 with a Shift_JIS line added", std::string("|水野千歳|水野千歳|みずの ちとせ||\r\n") + crlf,
       "水野千歳", "水野千歳", "みずの", "", "AuthDB.dat は少なくとも一部が UTF-8"},
      {"half-width katakana that read as UTF-8 too", Sjis("|ﾅｶ|ﾅｶ|ﾅｶ||\r\n"), "水野千歳", "水野千歳", "みずの",
       "|水野千歳|水野千歳|みずの||\r\n", ""},
      {"zero byte", crlf + std::string("\0", 1), "水野千歳", "水野千歳", "みずの", "", "AuthDB.dat の途中に 0 のバイト"},
      {"no reading", crlf, "水野千歳", "水野千歳", "", "", "読みを入力してください"},
      {"bar in the reading", crlf, "水野千歳", "水野千歳", "みず|の", "", "名前や読みに「|」"},
      {"line break in the reading", crlf, "水野千歳", "水野千歳", "みず\r\nの", "", "名前や読みに「|」"},
      {"empty key form", crlf, "", "・☆", "ほし", "", "この名前はキーの形にすると空"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadingLine plan = PlanReadingLine(c.dictionary ? std::optional<std::string_view>(*c.dictionary)
                                                          : std::nullopt,
                                             Sjis(c.key_form), Sjis(c.name), Sjis(c.reading));
    if (*c.refusal == '\0') {
      EXPECT_EQ(Utf8(plan.refusal), "");
      EXPECT_EQ(plan.addition, Sjis(c.addition));
    } else {
      EXPECT_EQ(Utf8(plan.refusal).rfind(c.refusal, 0), 0u) << Utf8(plan.refusal);
      EXPECT_EQ(plan.addition, "");
    }
  }
}

// A name or reading whose last byte starts a two-byte character would take
// the line's next bar into that character.
TEST(PlanReadingLine, RefusesWhatIsNotWholeCharacters) {
  const std::string lead("\x83");
  const std::string bad_trail("\x83\x20");
  const struct {
    std::string key_form, name, reading;
  } cases[] = {{"Mizuno", "Mizuno" + lead, Sjis("みずの")},
               {"Mizuno", "Mizuno", Sjis("みずの") + lead},
               {"Mizuno" + lead, "Mizuno", Sjis("みずの")},
               {"Mizuno", "Mizuno" + bad_trail, Sjis("みずの")}};
  for (const auto& c : cases) {
    const ReadingLine plan = PlanReadingLine(std::nullopt, c.key_form, c.name, c.reading);
    EXPECT_NE(Utf8(plan.refusal).find("片方だけのバイト"), std::string::npos) << Utf8(plan.refusal);
    EXPECT_EQ(plan.addition, "");
  }
}

std::string FixtureBytes(const std::string& relative) {
  return platform::ReadWholeFile(std::string(BK_SOURCE_DIR) + "/" + relative);
}

// What a lookup of the sample page, whose first author is 水野千歳, stores
// as the first author and reading, and the key the log lists the name under
// when the reading is empty.
struct FirstAuthor {
  std::string name, reading, key_form;
};
FirstAuthor LookUpFirstAuthor(const test::TempDir& dir) {
  PageRequest request{dir.PathOf("Temp.html"), dir.dir(), "", "9784991234507"};
  TBase book;
  const std::optional<PageAuthorNames> page_names = BuildRecord(book, request);
  EXPECT_TRUE(page_names);
  std::vector<UnreadName> unread;
  AddUnreadNames(book, page_names.value_or(PageAuthorNames{}), unread);
  return {Utf8(book[field::Author1]), Utf8(book[field::Author1Reading]),
          unread.empty() ? "" : Utf8(unread.front().key_form)};
}

AddedReading Add(const test::TempDir& dir, const char* key_form, const char* name, const char* reading,
                 std::string_view earlier_backup = "") {
  return AddReading(dir.dir(), Sjis(key_form), Sjis(name), Sjis(reading), earlier_backup);
}

// On a copy of a fixture folder: the line and the copy byte for byte, and a
// lookup and check-data's question afterwards give the name its reading.
TEST(AddReading, AppendsAfterACopyAndTheLookupTakesIt) {
  const test::TempDir dir;
  const std::string old = FixtureBytes("check-data/tests/fixtures/ask-author/AuthDB.dat");
  dir.Write("AuthDB.dat", old);
  dir.Write("Temp.html", FixtureBytes("sample-site/9784991234507.html"));
  const FirstAuthor before = LookUpFirstAuthor(dir);
  EXPECT_EQ(before.reading, "");
  EXPECT_EQ(before.key_form, "水野千歳");

  const AddedReading added = Add(dir, "水野千歳", "水野千歳", "みずの ちとせ");
  EXPECT_EQ(Utf8(added.refusal), "");
  EXPECT_TRUE(added.TakesEffect(Sjis("みずの ちとせ")));
  EXPECT_EQ(added.backup, "AuthDB.dat.bak");
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat")), old + Sjis("|水野千歳|水野千歳|みずの ちとせ||\r\n"));
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat.bak")), old);
  EXPECT_EQ(LookUpFirstAuthor(dir).reading, "みずの ちとせ");
  const check::Outcome answer = check::AskAuthor(dir.dir(), Sjis("水野千歳"));
  EXPECT_EQ(answer.status, 0);
  EXPECT_NE(Utf8(answer.text).find("読み「みずの ちとせ」"), std::string::npos) << Utf8(answer.text);

  // A second time the new line captures the name: refused, nothing changes.
  const std::string with_line = platform::ReadWholeFile(dir.PathOf("AuthDB.dat"));
  EXPECT_NE(Add(dir, "水野千歳", "水野千歳", "みずの", added.backup).refusal, "");
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat")), with_line);
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat.bak")), old);
}

// A dictionary line renames the page's name and gives no reading: the log
// lists the renamed name under the page's key, which that line holds, so
// the window sends the user to that line instead of adding one that the
// lookup never reaches.
TEST(AddReading, ARenamedNameIsSentToItsLine) {
  const test::TempDir dir;
  const std::string renaming = Sjis("|佐藤|佐藤|サトウ||\r\n|水野千歳|水埜 千歳|||\r\n");
  dir.Write("AuthDB.dat", renaming);
  dir.Write("Temp.html", FixtureBytes("sample-site/9784991234507.html"));
  const FirstAuthor renamed = LookUpFirstAuthor(dir);
  EXPECT_EQ(renamed.name, "水埜 千歳");
  EXPECT_EQ(renamed.key_form, "水野千歳");
  const AddedReading added = Add(dir, renamed.key_form.c_str(), renamed.name.c_str(), "みずの ちとせ");
  EXPECT_EQ(Utf8(added.refusal).rfind("AuthDB.dat の 2行目に", 0), 0u) << Utf8(added.refusal);
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat")), renaming);
  EXPECT_FALSE(platform::FileExists(dir.PathOf("AuthDB.dat.bak")));
}

// A key the lookup never searches for (a log edited by hand: a space in the
// key form) is written, but the read-back says the next lookup still gives
// no reading, so the window does not say it worked.
TEST(AddReading, SaysWhenTheNextLookupDoesNotTakeIt) {
  const test::TempDir dir;
  dir.Write("AuthDB.dat", Sjis("|佐藤|佐藤|サトウ||\r\n"));
  const AddedReading added = Add(dir, "水野 千歳", "水野千歳", "みずの");
  EXPECT_EQ(added.refusal, "");
  EXPECT_TRUE(added.checked);
  EXPECT_EQ(Utf8(added.next.reading), "");
  EXPECT_FALSE(added.TakesEffect(Sjis("みずの")));
}

// A backup the window did not make stays as it is: the copy takes the next
// free name, and later additions of the same window keep that first copy.
TEST(AddReading, NeverWritesOverABackup) {
  const test::TempDir dir;
  const std::string old = Sjis("|佐藤|佐藤|サトウ||\r\n");
  dir.Write("AuthDB.dat", old);
  dir.Write("AuthDB.dat.bak", "the user's own");
  dir.Write("AuthDB.dat.bak2", "another of the user's");
  const AddedReading first = Add(dir, "水野千歳", "水野千歳", "みずの");
  EXPECT_EQ(first.refusal, "");
  EXPECT_EQ(first.backup, "AuthDB.dat.bak3");
  const AddedReading second = Add(dir, "高田ゆう", "高田 ゆう", "たかだ", first.backup);
  EXPECT_EQ(second.refusal, "");
  EXPECT_EQ(second.backup, "AuthDB.dat.bak3");
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat.bak")), "the user's own");
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat.bak2")), "another of the user's");
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat.bak3")), old);
  EXPECT_FALSE(platform::FileExists(dir.PathOf("AuthDB.dat.bak4")));
}

TEST(AddReading, ARefusedFileStaysUntouched) {
  const test::TempDir dir;
  const std::string utf8 = FixtureBytes("check-data/tests/fixtures/encoding-utf8/AuthDB.dat");
  dir.Write("AuthDB.dat", utf8);
  EXPECT_NE(Add(dir, "水野千歳", "水野千歳", "みずの").refusal, "");
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat")), utf8);
  EXPECT_FALSE(platform::FileExists(dir.PathOf("AuthDB.dat.bak")));
}

TEST(AddReading, MakesTheDictionaryWhenThereIsNone) {
  const test::TempDir dir;
  const AddedReading added = Add(dir, "水野千歳", "水野千歳", "みずの");
  EXPECT_EQ(added.refusal, "");
  EXPECT_EQ(added.backup, "");
  EXPECT_TRUE(added.TakesEffect(Sjis("みずの")));
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat")), Sjis("|水野千歳|水野千歳|みずの||\r\n"));
  EXPECT_FALSE(platform::FileExists(dir.PathOf("AuthDB.dat.bak")));
}

}  // namespace
}  // namespace bk::tool
