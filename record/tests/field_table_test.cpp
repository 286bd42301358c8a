#include "record/field_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "record/result_line.h"

namespace bk {
namespace {

// The column a field is said to be in is where the result line puts it.
TEST(FieldTable, EveryFieldsColumnHoldsItInTheResultLine) {
  for (int f = 0; f < field::kCount; ++f) {
    TBase record;
    record[f] = "v";
    const std::vector<std::string> columns = SplitResultLine(ResultLine(record));
    const int column = ResultColumnOfField(f);
    ASSERT_GE(column, 1) << f;
    ASSERT_LE(column, kColumnCount) << f;
    EXPECT_EQ(columns[column - 1], "v") << FieldName(f);
  }
  EXPECT_EQ(ResultColumnOfField(field::Price), 22);
  EXPECT_EQ(ResultColumnOfField(field::ReadState), 47);
}

TEST(FieldTable, FilledFieldsListsOnlyWhatIsThereWithItsWords) {
  TBase record;
  record[field::Title] = "\x90\xaf";  // 星
  record[field::Price] = "590";
  const std::vector<FieldRow> rows = FilledFields(record);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].field, field::Title);
  EXPECT_STREQ(rows[0].name, "Title");
  EXPECT_STREQ(rows[0].japanese, "書名");
  EXPECT_EQ(rows[0].column, 2);
  EXPECT_EQ(rows[0].value, "\x90\xaf");
  EXPECT_STREQ(rows[1].japanese, "価格");
  EXPECT_EQ(rows[1].column, 22);
}

TEST(FieldTable, EveryNamedFieldHasItsOwnJapaneseWord) {
  std::set<std::string> words;
  int named = 0;
  for (int f = 0; f < field::kCount; ++f) {
    const std::string name = FieldName(f);
    const std::string word = FieldJapaneseName(f);
    EXPECT_EQ(word.empty(), name.rfind("field ", 0) == 0) << name;
    if (!word.empty()) {
      ++named;
      words.insert(word);
    }
  }
  EXPECT_EQ(words.size(), static_cast<std::size_t>(named));
}

}  // namespace
}  // namespace bk
