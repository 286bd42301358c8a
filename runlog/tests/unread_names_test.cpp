#include "runlog/unread_names.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/sjis.h"

namespace bk {
namespace {

using test::Sjis;
using test::Utf8;

// The names as the page gave them, when no dictionary line renamed them.
PageAuthorNames AsOnPage(const TBase& book) { return {book[field::Author1], book[field::Author2]}; }

// name<TAB>key form rows of the fixture, shared with the check-data test.
std::vector<std::pair<std::string, std::string>> NamesTable() {
  std::ifstream in(std::string(BK_SOURCE_DIR) + "/runlog/tests/fixtures/names.tsv");
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return rows;
}

TEST(UnreadNames, GiveTheKeyFormOfTheAuthorLookup) {
  const auto rows = NamesTable();
  ASSERT_GE(rows.size(), 10u);
  for (const auto& [name, key] : rows) {
    TBase book;
    book[field::Author1] = Sjis(name);
    std::vector<UnreadName> names;
    AddUnreadNames(book, AsOnPage(book), names);
    ASSERT_EQ(names.size(), 1u) << name;
    EXPECT_EQ(Utf8(names[0].key_form), key) << name;
    EXPECT_EQ(Utf8(AuthorLineStart(names[0])), "|" + key + "|" + name + "|") << name;
  }
}

TEST(UnreadNames, ListsEachNameWithoutAReadingOnce) {
  std::vector<UnreadName> names;
  TBase first;
  first[field::Author1] = Sjis("水野千歳");
  first[field::Author2] = Sjis("高田ゆう");
  first[field::Author2Reading] = Sjis("たかだゆう");
  AddUnreadNames(first, AsOnPage(first), names);
  TBase second;
  second[field::Author1] = Sjis("佐伯遼");
  second[field::Author2] = Sjis("水野千歳");  // listed already
  AddUnreadNames(second, AsOnPage(second), names);
  TBase without_authors;
  AddUnreadNames(without_authors, AsOnPage(without_authors), names);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(Utf8(names[0].name), "水野千歳");
  EXPECT_EQ(Utf8(names[1].name), "佐伯遼");
}

// A dictionary line that renames the page's name and gives no reading
// (|水野千歳|水埜 千歳|||): the lookup searched for the page's name, so the
// line to add starts with its key, not with the renamed name's.
TEST(UnreadNames, ARenamedNameKeepsThePagesKey) {
  TBase book;
  book[field::Author1] = Sjis("水埜 千歳");
  std::vector<UnreadName> names;
  AddUnreadNames(book, {Sjis("水野千歳"), ""}, names);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(Utf8(names[0].name), "水埜 千歳");
  EXPECT_EQ(Utf8(names[0].key_form), "水野千歳");
  EXPECT_EQ(Utf8(AuthorLineStart(names[0])), "|水野千歳|水埜 千歳|");
}

// A name of nothing but marks has an empty key form: no AuthDB.dat line can
// give it a reading, so the log offers no line.
TEST(UnreadNames, EmptyKeyFormOffersNoLine) {
  TBase book;
  book[field::Author1] = Sjis("☆・♪");
  std::vector<UnreadName> names;
  AddUnreadNames(book, AsOnPage(book), names);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].key_form, "");
  EXPECT_EQ(AuthorLineStart(names[0]), "");
}

}  // namespace
}  // namespace bk
