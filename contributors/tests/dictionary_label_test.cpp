#include <gtest/gtest.h>

#include <string>

#include "contributors/label_dictionary.h"
#include "contributors/tests/dictionary_fixture.h"
#include "testsupport/sjis.h"

namespace bk {
namespace {

using test::Sjis;
using test::Utf8;

using LookupLabelTest = test::DictionaryFolder;

// UTF-8; the label column in key form.
constexpr const char* kLabelsDb =
    "|講文社|ﾗﾍﾞﾙ文庫|ラベル文庫\r\n"
    "|講文社||レーベルなし\r\n"
    "|講文社|Empty|\r\n"
    "|X|中社|Inner|Rest of line\n"
    "|中社|Inner|Own line\r";

TEST_F(LookupLabelTest, ReplacesTheLabelOfThePublisher) {
  const struct {
    const char* publisher;  // UTF-8
    const char* label;
    const char* stored;
  } cases[] = {
      {"講文社", "ラベル文庫", "ラベル文庫"},
      {"講文社", "ラ・ベ・ル　文庫", "ラベル文庫"},
      {"講文社", "ﾗﾍﾞﾙ文庫", "ラベル文庫"},
      // The publisher is compared as the record holds it.
      {"講文社 ", "ラベル文庫", "ラベル文庫"},
      {"他社", "ラベル文庫", "ラベル文庫"},
      // An empty label, or one whose key form is empty, finds the line with
      // the empty label column.
      {"講文社", "", "レーベルなし"},
      {"講文社", "☆", "レーベルなし"},
      {"他社", "", ""},
      // An empty stored label empties the label.
      {"講文社", "Empty", ""},
      // The key may stand inside a line; the first place wins.
      {"中社", "Inner", "Rest of line"},
  };
  WriteFile("LabelsDB.dat", Sjis(kLabelsDb));
  ASSERT_TRUE(LoadLabelDictionary(dictionaries_.label, work_dir_));
  for (const auto& c : cases) {
    book_[field::Publisher] = Sjis(c.publisher);
    book_[field::Label] = Sjis(c.label);
    LookupLabel(book_, dictionaries_.label);
    EXPECT_EQ(Utf8(book_[field::Label]), c.stored) << c.publisher << " / " << c.label;
  }
}

TEST_F(LookupLabelTest, WithoutLinesNothingHappens) {
  book_[field::Label] = "";
  LookupLabel(book_, dictionaries_.label);  // before any load
  EXPECT_EQ(book_[field::Label], "");

  EXPECT_FALSE(LoadLabelDictionary(dictionaries_.label, work_dir_));
  LookupLabel(book_, dictionaries_.label);
  EXPECT_EQ(book_[field::Label], "");

  WriteFile("LabelsDB.dat", std::string("\0|||Never\r\n", 11));
  EXPECT_TRUE(LoadLabelDictionary(dictionaries_.label, work_dir_));
  LookupLabel(book_, dictionaries_.label);
  EXPECT_EQ(book_[field::Label], "");
}

TEST_F(LookupLabelTest, EveryLoadReplacesTheHeldDictionary) {
  book_[field::Publisher] = "P";
  WriteFile("LabelsDB.dat", "|P|a|First\r\n");
  LoadLabelDictionary(dictionaries_.label, work_dir_);
  WriteFile("LabelsDB.dat", "|P|a|Second\r\n");
  book_[field::Label] = "a";
  LookupLabel(book_, dictionaries_.label);
  EXPECT_EQ(book_[field::Label], "First");

  LoadLabelDictionary(dictionaries_.label, work_dir_);
  book_[field::Label] = "a";
  LookupLabel(book_, dictionaries_.label);
  EXPECT_EQ(book_[field::Label], "Second");

  FreeLabelDictionary(dictionaries_.label);
  book_[field::Label] = "a";
  LookupLabel(book_, dictionaries_.label);
  EXPECT_EQ(book_[field::Label], "a");
}

}  // namespace
}  // namespace bk
