#include <gtest/gtest.h>

#include <optional>

#include "check-data/queries.h"
#include "inspect/page_record.h"
#include "platform/files.h"
#include "record/record.h"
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
    const char* name;
    const char* reading;
    std::string addition;  // the bytes appended, UTF-8
    const char* refusal;   // the start of the refusal; "" for none
  } cases[] = {
      {"no file yet", std::nullopt, "水野千歳", "みずの ちとせ", "|水野千歳|水野千歳|みずの ちとせ||\r\n", ""},
      {"CR LF", crlf, "水野千歳", "みずの", "|水野千歳|水野千歳|みずの||\r\n", ""},
      {"LF", Sjis("|やまだ|山田太郎|やまだ||\n"), "水野千歳", "みずの", "|水野千歳|水野千歳|みずの||\n", ""},
      {"CR", Sjis("|やまだ|山田太郎|やまだ||\r"), "水野千歳", "みずの", "|水野千歳|水野千歳|みずの||\r", ""},
      {"last line unended", Sjis("# 著者\n|やまだ|山田太郎|やまだ||"), "水野千歳", "みずの",
       "\n|水野千歳|水野千歳|みずの||\n", ""},
      {"empty file", std::string(), "水野千歳", "みずの", "|水野千歳|水野千歳|みずの||\r\n", ""},
      {"key form differs", crlf, "高田 ゆう", "たかだ ゆう", "|高田ゆう|高田 ゆう|たかだ ゆう||\r\n", ""},
      {"katakana key", crlf, "アン・ムーア", "あん むーあ", "|ｱﾝﾑ-ｱ|アン・ムーア|あん むーあ||\r\n", ""},
      {"key already there", crlf + Sjis("|水野千歳|水野千歳|||\r\n"), "水野千歳", "みずの", "",
       "AuthDB.dat の 2行目に、この名前に当たる"},
      {"caught in a name column", Sjis("|みずの|水野千歳|みずの||\r\n"), "水野千歳", "みずの", "",
       "AuthDB.dat の 1行目に"},
      {"UTF-8", std::string("|\xE6\xB0\xB4|\xE6\xB0\xB4|||\r\n"), "水野千歳", "みずの", "", "AuthDB.dat は Shift_JIS"},
      {"UTF-16", std::string("\xFF\xFE|\0a\0|\0", 8), "水野千歳", "みずの", "", "AuthDB.dat は Shift_JIS"},
      {"UTF-8 with a Shift_JIS line added", std::string("|水野千歳|水野千歳|みずの ちとせ||\r\n") + crlf,
       "水野千歳", "みずの", "", "AuthDB.dat は少なくとも一部が UTF-8"},
      {"half-width katakana that read as UTF-8 too", Sjis("|ﾅｶ|ﾅｶ|ﾅｶ||\r\n"), "水野千歳", "みずの",
       "|水野千歳|水野千歳|みずの||\r\n", ""},
      {"zero byte", crlf + std::string("\0", 1), "水野千歳", "みずの", "", "AuthDB.dat の途中に 0 のバイト"},
      {"no reading", crlf, "水野千歳", "", "", "読みを入力してください"},
      {"bar in the reading", crlf, "水野千歳", "みず|の", "", "名前や読みに「|」"},
      {"line break in the reading", crlf, "水野千歳", "みず\r\nの", "", "名前や読みに「|」"},
      {"empty key form", crlf, "・☆", "ほし", "", "この名前はキーの形にすると空"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadingLine plan = PlanReadingLine(c.dictionary ? std::optional<std::string_view>(*c.dictionary)
                                                          : std::nullopt,
                                             Sjis(c.name), Sjis(c.reading));
    if (*c.refusal == '\0') {
      EXPECT_EQ(Utf8(plan.refusal), "");
      EXPECT_EQ(plan.addition, Sjis(c.addition));
    } else {
      EXPECT_EQ(Utf8(plan.refusal).rfind(c.refusal, 0), 0u) << Utf8(plan.refusal);
      EXPECT_EQ(plan.addition, "");
    }
  }
}

std::string FixtureBytes(const std::string& relative) {
  return platform::ReadWholeFile(std::string(BK_SOURCE_DIR) + "/" + relative);
}

// What a lookup of the sample page stores as the first author's reading.
std::string FirstReading(const test::TempDir& dir) {
  PageRequest request{dir.PathOf("Temp.html"), dir.dir(), "", "9784991234507"};
  EXPECT_TRUE(BuildRecord(request));
  EXPECT_EQ(Utf8(Book[field::Author1]), "水野千歳");
  return Utf8(Book[field::Author1Reading]);
}

// On a copy of a fixture folder: the line and the copy byte for byte, and a
// lookup and check-data's question afterwards give the name its reading.
TEST(AddReading, AppendsAfterACopyAndTheLookupTakesIt) {
  const test::TempDir dir;
  const std::string old = FixtureBytes("check-data/tests/fixtures/ask-author/AuthDB.dat");
  dir.Write("AuthDB.dat", old);
  dir.Write("Temp.html", FixtureBytes("sample-site/9784991234507.html"));
  EXPECT_EQ(FirstReading(dir), "");

  EXPECT_EQ(Utf8(AddReading(dir.dir(), Sjis("水野千歳"), Sjis("みずの ちとせ"))), "");
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat")), old + Sjis("|水野千歳|水野千歳|みずの ちとせ||\r\n"));
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat.bak")), old);
  EXPECT_EQ(FirstReading(dir), "みずの ちとせ");
  const check::Outcome answer = check::AskAuthor(dir.dir(), Sjis("水野千歳"));
  EXPECT_EQ(answer.status, 0);
  EXPECT_NE(Utf8(answer.text).find("読み「みずの ちとせ」"), std::string::npos) << Utf8(answer.text);

  // A second time the new line captures the name: refused, nothing changes.
  const std::string added = platform::ReadWholeFile(dir.PathOf("AuthDB.dat"));
  EXPECT_NE(AddReading(dir.dir(), Sjis("水野千歳"), Sjis("みずの")), "");
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat")), added);
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat.bak")), old);
}

TEST(AddReading, ARefusedFileStaysUntouched) {
  const test::TempDir dir;
  const std::string utf8 = FixtureBytes("check-data/tests/fixtures/encoding-utf8/AuthDB.dat");
  dir.Write("AuthDB.dat", utf8);
  EXPECT_NE(AddReading(dir.dir(), Sjis("水野千歳"), Sjis("みずの")), "");
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat")), utf8);
  EXPECT_FALSE(platform::FileExists(dir.PathOf("AuthDB.dat.bak")));
}

TEST(AddReading, MakesTheDictionaryWhenThereIsNone) {
  const test::TempDir dir;
  EXPECT_EQ(AddReading(dir.dir(), Sjis("水野千歳"), Sjis("みずの")), "");
  EXPECT_EQ(platform::ReadWholeFile(dir.PathOf("AuthDB.dat")), Sjis("|水野千歳|水野千歳|みずの||\r\n"));
  EXPECT_FALSE(platform::FileExists(dir.PathOf("AuthDB.dat.bak")));
}

}  // namespace
}  // namespace bk::tool
