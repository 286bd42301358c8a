#include "check-data/bar_text_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check-data/bar_lines.h"
#include "contributors/dictionary_file.h"
#include "testsupport/sjis.h"
#include "text/find.h"

namespace bk::check {
namespace {

using test::Sjis;

// Every text between two bars in the index, as ForEachSpan gives them.
BarTextIndex IndexOf(const BarLines& bars, std::size_t inside) {
  BarTextIndex index(bars.text(), bars.bars().size() / 2);
  ForEachSpan(bars, inside,
              [&](const BarLine&, std::size_t from, std::size_t to, long) { index.Add(from, to); });
  return index;
}

// The first place the index gives each column text (and each pair of
// neighbouring columns) is where FindBytes finds it: also when a "|" byte is
// the second byte of a character (ポ is 83 7C, 竹 92 7C) and the text stands
// first inside another column.
TEST(BarTextIndexTest, FirstPlaceIsWhereTheByteSearchFindsTheText) {
  const std::vector<std::string> dictionaries = {
      Sjis("|ﾎﾟｰﾙ|ポABC|ﾎﾟｰﾙ||\r\n|ABC|ABC|エービーシー||\r\n"),
      Sjis("|竹内|竹内|タケウチ||\r\n|大竹内|x|y||\r\n|内|内|ウチ||\r\n|竹内|竹内|重複||\r\n"),
      Sjis("|青空書房|文庫|青空文庫\r\n|X|青空書房|文庫|\r\n|青空書房|文庫|重複\r\n"),
      Sjis("ポ|A|B|\r\n|A|B|C\r\n|") + "\x83" + Sjis("|A|\r\n|ー|－|ー|\r\n"),
  };
  for (const std::string& raw : dictionaries) {
    const std::string text = JoinDictionaryLines(raw);
    const BarLines bars(text);
    for (std::size_t inside : {0u, 1u}) {
      const BarTextIndex index = IndexOf(bars, inside);
      ForEachSpan(bars, inside, [&](const BarLine&, std::size_t from, std::size_t to, long column) {
        if (column < 0) return;  // the texts of columns are the ones looked up
        const std::string_view inner = bars.text().substr(from + 1, to - from - 1);
        EXPECT_EQ(index.FirstPlace(inner), FindBytes("|" + std::string(inner) + "|", text))
            << test::Utf8(std::string(inner)) << " in " << test::Utf8(raw);
      });
    }
  }
}

TEST(BarLinesTest, PlaceNamesLineAndColumn) {
  const std::string text = JoinDictionaryLines(Sjis("|a|b|\r\n|ポc|d|"));
  const BarLines bars(text);
  const Place key = bars.PlaceOf(text.find("|d"));
  EXPECT_EQ(key.line.number, 2u);
  EXPECT_EQ(key.column, 1);
  EXPECT_TRUE(key.at_bar);
  EXPECT_EQ(key.column_text, "d");
  const Place inside =
      bars.PlaceOf(text.find('|', text.find(Sjis("ポ"))));  // the second byte of ポ
  EXPECT_EQ(inside.column, 0);
  EXPECT_FALSE(inside.at_bar);
  EXPECT_EQ(inside.column_text, Sjis("ポc"));
  EXPECT_EQ(bars.PlaceOf(0).column, 0);
}

}  // namespace
}  // namespace bk::check
