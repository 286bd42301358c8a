#include "text/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bk {
namespace {

TEST(AsksForHelpTest, KnowsTheThreeWaysAndNothingElse) {
  for (const char* help : {"--help", "-h", "/?"}) EXPECT_TRUE(AsksForHelp(help)) << help;
  for (const char* other : {"", "-", "--", "--HELP", "-H", "-help", "--help=1", "/h", "/?x", "?", "help"}) {
    EXPECT_FALSE(AsksForHelp(other)) << other;
  }
}

TEST(ExitStatusListTest, ListsEveryStatusOnTwoLinesOfAboutEqualWidth) {
  const struct {
    const char* why;
    std::vector<ExitStatusMeaning> statuses;
    const char* between;
    const char* end;
    std::string expected;
  } cases[] = {
      {"the break drops the space after the separator; the end closes the list",
       {{0, "a book was found, or no code was given"},
        {1, "no code gave a book"},
        {2, "a usage error, or the plug-in cannot be loaded"},
        {3, "the run ended on an error"}},
       "; ",
       ".",
       "X: 0 a book was found, or no code was given; 1 no code gave a book;\n"
       "2 a usage error, or the plug-in cannot be loaded; 3 the run ended on an error.\n"},
      // Counted in characters, the first line would take only one entry.
      {"a full-width character takes two columns", {{0, "ab"}, {1, "ab"}, {2, "かなかな"}}, "、", "",
       "X: 0 ab、1 ab、\n2 かなかな\n"},
      // Counted in UTF-8 bytes, the separator would weigh three.
      {"a full-width separator takes two columns", {{0, "ab"}, {1, "ab"}, {2, "abcdefgh"}}, "、", "",
       "X: 0 ab、1 ab、\n2 abcdefgh\n"},
      {"a half-width kana takes one column", {{0, "ab"}, {1, "ab"}, {2, "ｶﾅ"}}, "; ", ".", "X: 0 ab;\n1 ab; 2 ｶﾅ.\n"},
      {"one status stays on one line", {{5, "only"}}, "; ", ".", "X: 5 only.\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExitStatusList("X: ", c.statuses, c.between, c.end), c.expected) << c.why;
}

}  // namespace
}  // namespace bk
