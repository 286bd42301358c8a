#include "record/field_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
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

// Both guides give the columns of result.txt as a table; each row is the
// field's column, words and record name as this table has them, and no row
// is missing or left over.
TEST(FieldTable, TheGuidesColumnTablesAgreeWithIt) {
  struct Guide {
    const char* file;
    bool japanese_first;
  } const kGuides[] = {{"/docs/guide.ja.md", true}, {"/docs/guide.md", false}};
  for (const Guide& guide : kGuides) {
    std::ifstream in(std::string(BK_SOURCE_DIR) + guide.file);
    ASSERT_TRUE(in) << guide.file;
    std::stringstream text;
    text << in.rdbuf();
    int named = 0;
    for (int f = 0; f < field::kCount; ++f) {
      const std::string word = FieldJapaneseName(f);
      if (word.empty()) continue;
      ++named;
      const std::string column = std::to_string(ResultColumnOfField(f));
      const std::string row = "\n| " + column + " | " + (guide.japanese_first ? word : FieldName(f)) + " | " +
                              (guide.japanese_first ? FieldName(f) : word) + " |\n";
      EXPECT_NE(text.str().find(row), std::string::npos) << guide.file << ": no row" << row;
    }
    int rows = 0;
    std::string line;
    while (std::getline(text, line)) {
      if (line.size() > 2 && line[0] == '|' && line[1] == ' ' && line[2] >= '0' && line[2] <= '9') ++rows;
    }
    EXPECT_EQ(rows, named) << guide.file;
  }
}

}  // namespace
}  // namespace bk
