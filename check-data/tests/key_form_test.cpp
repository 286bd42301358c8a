#include "check-data/key_form.h"

#include <gtest/gtest.h>

#include <string>

#include "contributors/dictionary_name.h"
#include "testsupport/sjis.h"

namespace bk::check {
namespace {

// The test decides as the normalisation itself, character by character or
// as a whole: control characters stay in the middle but not at the ends, a
// lone first byte can only end a text.
TEST(KeyFormTest, AgreesWithTheNormalisation) {
  KeyFormTest key_form;
  const char* cases[] = {
      "山田太郎",
      "ﾔﾏﾀﾞﾀﾛｳ",
      "ヤマダタロウ",
      "山田 太郎",
      "やまだたろう",
      "ﾎﾟｰﾙ",
      "ﾎﾟ-ﾙ",
      "二郎",
      "ニ郎",
      "Ａ・Ｂ",
      "AB",
      "JKﾛ-ﾘﾝｸﾞ",
      "☆",
      "",
      " A",
      "A ",
      "1",
      "竹内",
  };
  for (const char* c : cases) {
    const std::string text = test::Sjis(c);
    EXPECT_EQ(key_form(text), NormalizeDictionaryName(text) == text) << c;
  }
  for (const std::string& text :
       {std::string("A\tB"), std::string("\tA"), std::string("A\t"), std::string("AB\x83"),
        std::string("\x83"), std::string("A\0B", 3), std::string("\xa0"),
        std::string("\x85\x40")}) {
    EXPECT_EQ(key_form(text), NormalizeDictionaryName(text) == text)
        << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace bk::check
