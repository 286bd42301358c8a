/*
 * Table-driven tests of ParsePubDate: each UTF-8 cell is turned into code page 932 and parsed into
 * a fresh record. The year starts as "old" and month and day as "-", so the table shows which
 * fields are rewritten and which are left alone. Every case sets the year, to "" when no year is
 * read, while month and day keep "-" unless found.
 */
#include "page/pub_date.h"

#include <gtest/gtest.h>

#include "page/tests/page_test_support.h"

namespace bk {
namespace {

// Expected values are ASCII; a year of "" means the year was emptied.
struct DateCase {
  const char* cell;  // UTF-8
  const char* year;
  const char* month;  // "-" when not written
  const char* day;
};

class PubDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(PubDateTest, FillsYearMonthDay) {
  const DateCase& c = GetParam();
  TBase book;
  book[field::PubYear] = "old";
  book[field::PubMonth] = "-";
  book[field::PubDay] = "-";
  ParsePubDate(book, test::Sjis(c.cell));
  EXPECT_EQ(book[field::PubYear], c.year);
  EXPECT_EQ(book[field::PubMonth], c.month);
  EXPECT_EQ(book[field::PubDay], c.day);
}

// Short years take a century: "05年" gives 2005 and "95年" gives 1995. Six-digit runs also split as
// year and month: "190503" gives 1905 and 03, while "050315" gives 2005, 03 and 15.
INSTANTIATE_TEST_SUITE_P(
    Forms, PubDateTest,
    ::testing::Values(
        // Kanji delimiters, full-width digits, two- and three-digit years.
        DateCase{"2005年3月", "2005", "03", "-"}, DateCase{"2005年03月15日", "2005", "03", "15"},
        DateCase{"２００５年３月", "2005", "03", "-"}, DateCase{"05年3月", "2005", "03", "-"},
        DateCase{"95年12月", "1995", "12", "-"}, DateCase{"0年1月", "2000", "01", "-"},
        DateCase{"123年4月", "2023", "04", "-"}, DateCase{" 2005 年 3 月", "2005", "03", "-"},
        // A year that is no number, or negative, is emptied; the month stands.
        DateCase{"平成17年3月", "", "03", "-"}, DateCase{"-5年3月", "", "03", "-"},
        DateCase{"2005年", "2005", "-", "-"}, DateCase{"2005年春", "2005", "-", "-"},
        DateCase{"2005年3月上旬", "2005", "03", "-"}, DateCase{"2005年13月", "2005", "13", "-"},
        DateCase{"2005年00月", "2005", "-", "-"}, DateCase{"2005年3月32日", "2005", "03", "32"},
        DateCase{"2005年123月", "2005", "23", "-"},
        // "." and "/": the day is everything after the second delimiter.
        DateCase{"2005.3", "2005", "03", "-"}, DateCase{"2005.03.15", "2005", "03", "15"},
        DateCase{"2005/3/5", "2005", "03", "05"}, DateCase{"2005.03.15.", "2005", "03", "-"},
        DateCase{"99/1/2", "1999", "01", "02"}, DateCase{".3", "", "03", "-"},
        // Digit runs.
        DateCase{"20050315", "2005", "03", "15"}, DateCase{"200503", "2005", "03", "-"},
        DateCase{"050315", "2005", "03", "15"}, DateCase{"990315", "1999", "03", "15"},
        DateCase{"190503", "1905", "03", "-"}, DateCase{" 20050315 ", "2005", "03", "15"},
        DateCase{"2005", "", "-", "-"}, DateCase{"0503", "", "-", "-"}, DateCase{"", "", "-", "-"},
        DateCase{"000000", "", "-", "-"}, DateCase{"2005031", "", "-", "-"},
        DateCase{"999999999999999999999", "", "-", "-"}, DateCase{"2005-03", "", "-", "-"}));

}  // namespace
}  // namespace bk
