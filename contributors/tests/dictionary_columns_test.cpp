#include "contributors/dictionary_columns.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/split_field.h"

namespace bk {
namespace {

// The columns as the lookup defines them: the rest cut before the first
// "|" CR LF, then split field by field.
std::vector<std::string> SplitEachRest(std::string_view text, std::size_t start) {
  std::string_view rest = text.substr(start);
  if (const std::size_t end = rest.find("|\r\n"); end != std::string_view::npos) rest = rest.substr(0, end);
  return {SplitField(rest, '|', 1), SplitField(rest, '|', 2), SplitField(rest, '|', 3)};
}

std::vector<std::string> Strings(const DictionaryColumns& columns) {
  return {std::string(columns[0]), std::string(columns[1]), std::string(columns[2])};
}

TEST(ColumnsAfter, AgreesWithSplittingEachRest) {
  // Bars, line ends and lead bytes of both ranges, so that a bar is often a
  // trail byte, and starts at every kind of place, inside runs of lead bytes
  // too. Every fourth text is longer with many starts, so that the bars found
  // for one start are taken up again by the starts after it.
  std::mt19937 random(8);
  const char alphabet[] = {'|', '|', 'a', '\x83', '\x83', '\xe0', '\r', '\n'};
  for (int round = 0; round < 3000; ++round) {
    const bool many = round % 4 == 0;
    std::string text(random() % (many ? 600 : 120), ' ');
    for (char& c : text) c = alphabet[random() % sizeof alphabet];
    std::vector<std::size_t> starts(random() % (many ? 60 : 12));
    for (std::size_t& start : starts) start = random() % (text.size() + 1);
    const std::vector<DictionaryColumns> columns = ColumnsAfter(text, starts);
    ASSERT_EQ(columns.size(), starts.size());
    for (std::size_t q = 0; q < starts.size(); ++q) {
      ASSERT_EQ(Strings(columns[q]), SplitEachRest(text, starts[q]))
          << testing::PrintToString(text) << " from " << starts[q];
    }
  }
}

}  // namespace
}  // namespace bk
