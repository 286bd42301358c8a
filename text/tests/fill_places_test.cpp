#include "text/fill_places.h"

#include <gtest/gtest.h>

#include "testsupport/sjis.h"

namespace bk {
namespace {

using test::Sjis;

struct FillCase {
  const char* why;
  std::string sentence;
  std::vector<std::string> values;
  std::string expected;
};

TEST(FillPlacesTest, FillsEachPlaceWithItsValue) {
  const FillCase cases[] = {
      {"places in any order, one used twice", "%2 and %1, %2", {"a", "b"}, "b and a, b"},
      {"no values", "100%1 sure", {}, "100%1 sure"},
      {"a place past the values stays", "%1 %3", {"x", "y"}, "x %3"},
      {"'%' before a non-digit or zero stays", "50% %0 %a %", {"x"}, "50% %0 %a %"},
      {"a value is not looked at again", "%1%2", {"%2", "b"}, "%2b"},
      {"a place at the very start and end", "%1", {"whole"}, "whole"},
      {"an empty value", "[%1]", {""}, "[]"},
      {"the ninth place", "%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
      {"%10 is the first place and a 0", "%10", {"x"}, "x0"},
      {"code page 932 around the places", Sjis("%1行目の「%2」"), {"3", Sjis("ポ")}, Sjis("3行目の「ポ」")},
  };
  for (const FillCase& c : cases) {
    EXPECT_EQ(FillPlaces(c.sentence, c.values), c.expected) << c.why;
  }
}

TEST(FillPlacesTest, TakesValuesInPlace) {
  const std::string name = "Ann";
  EXPECT_EQ(FillPlaces("%1さん、%2件", {name, "3"}), "Annさん、3件");
}

}  // namespace
}  // namespace bk
