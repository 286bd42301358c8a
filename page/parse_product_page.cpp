#include "page/parse_product_page.h"

#include <algorithm>
#include <array>

#include "contributors/author_dictionary.h"
#include "contributors/classify_credits.h"
#include "contributors/contributor_list.h"
#include "page/cleaning.h"
#include "page/detail_fields.h"
#include "page/marker_cursor.h"
#include "page/options.h"
#include "page/page_text.h"
#include "page/personal_mode.h"
#include "page/title_block.h"
#include "platform/files.h"
#include "record/record.h"
#include "text/replace.h"
#include "text/strip_tags.h"
#include "text/substring.h"

namespace bk {
namespace {

// Markers of the page, in the order their handlers run on a line.
enum Marker {
  kItemTitle,
  kAuthors,
  kPublisher,
  kCategory,
  kPubDate,
  kPrice,
  kPagesAndSize,
  kCoverImage,
  kBodyGoods,
  kBodyComment,
  kMeta,
  kMarkerCount
};

// The last five lines are only read as following lines, never scanned.
constexpr std::size_t kUnscannedTail = 5;

void ReadAuthorBlock(const PageLines& lines, std::size_t j, ContributorList& contributors) {
  const std::string s = StripTags(BasicClean(lines[j + 2]));
  ClassifyCredits(contributors, s, "\x81^", "\x81@", "");  // ／ and the full-width space
}

// Offset just past line j in the page's bytes.
std::size_t LineEnd(const PageText& page, std::size_t j) {
  const std::string_view line = page.lines()[j];
  return static_cast<std::size_t>(line.data() - page.bytes().data()) + line.size();
}

// Runs every handler whose marker line j carries, in the markers' order.
void ScanLine(TBase& book, const PageText& page, std::size_t j,
              std::array<MarkerCursor, kMarkerCount>& cursors,
              const Options& options, std::string_view image_prefix, TitleBlockState& state,
              ContributorList& contributors) {
  const PageLines& lines = page.lines();
  const auto on = [&](Marker k) { return cursors[k].OnLine(j); };
  if (on(kItemTitle)) ReadTitleBlock(book, lines, j, options, state);
  if (on(kAuthors)) ReadAuthorBlock(lines, j, contributors);
  if (on(kPublisher)) ReadPublisher(book, lines, j);
  if (on(kCategory)) ReadCategory(book, lines, j, options);
  if (on(kPubDate)) ReadPubDate(book, lines, j);
  if (on(kPrice)) ReadPrice(book, lines, j);
  if (on(kPagesAndSize)) ReadPagesAndSize(book, lines, j);
  if (on(kCoverImage)) ReadCoverImage(book, lines, j, image_prefix);
  // Both cursors are asked, so each keeps its place in the page.
  const bool goods = on(kBodyGoods);
  const bool comment = on(kBodyComment);
  if (goods || comment) ReadDescriptionBody(book, lines, j);
  if (on(kMeta)) ReadDescriptionMeta(book, lines, j);
}

// Scans lines 0 to n-6 until the end or a stop request; true when a title
// line was read.
bool ScanPage(TBase& book, const bool& stop_requested, const PageText& page, std::string_view image_prefix,
              const Options& options, ContributorList& contributors) {
  std::array<MarkerCursor, kMarkerCount> cursors{
      MarkerCursor(page, "<p class=\"itemTitle\">"),
      MarkerCursor(page, "<ul class=\"AuthorsName\">"),
      MarkerCursor(page, "\x8fo\x94\xc5\x8e\xd0\x96\xbc"),         // 出版社名
      MarkerCursor(page, "\x95\xaa\x97\xde"),                      // 分類
      MarkerCursor(page, "\x8fo\x94\xc5\x94N\x8c\x8e"),            // 出版年月
      MarkerCursor(page, "\x90\xc5\x8d\x9e\x89\xbf\x8ai"),         // 税込価格
      MarkerCursor(page, "\x95\xc5\x90\x94\x81" "E\x8f" "c"),      // 頁数・縦
      MarkerCursor(page, image_prefix),
      MarkerCursor(page, "\x8f\xa4\x95i\x93\xe0\x97" "e"),         // 商品内容
      MarkerCursor(page, "\x83R\x83\x81\x83\x93\x83g"),            // コメント
      MarkerCursor(page, "og:description"),
  };
  TitleBlockState state;
  const std::size_t n = page.lines().size();
  // No marker starts before this offset: a line that ends there carries
  // none, and asking the cursors about it would change nothing.
  std::size_t quiet_until = 0;
  for (std::size_t j = 0; j + kUnscannedTail < n; ++j) {
    if (stop_requested) break;
    if (LineEnd(page, j) <= quiet_until) continue;
    ScanLine(book, page, j, cursors, options, image_prefix, state, contributors);
    quiet_until = std::string_view::npos;
    for (const MarkerCursor& cursor : cursors) quiet_until = std::min(quiet_until, cursor.NextStart());
  }
  SettleExtra2(book, state);
  return state.TitleFound;
}

PageAuthorNames FinishRecord(TBase& book, const DictionaryText& author_dictionary, std::string_view page_path,
                             const ContributorList& contributors) {
  PageAuthorNames page_names =
      AssignContributors(book, author_dictionary, contributors, true, true, true, "");
  book[field::Description] = Trim(MapSpaces(book[field::Description]));
  ApplyPersonalMode(book, std::string(page_path) + ".marune_private", "\x91S\x94N\x97\xee", "");  // 全年齢
  return page_names;
}

}  // namespace

std::optional<PageAuthorNames> ParseProductPage(const Lookup& lookup, std::string_view page_path,
                                                std::string_view image_prefix) {
  const Options options = ReadOptions(lookup.work_dir);
  ContributorList contributors;
  if (!platform::FileExists(page_path)) return std::nullopt;
  std::string bytes;
  try {
    bytes = platform::ReadWholeFile(page_path);
  } catch (const platform::FileError&) {
    return std::nullopt;  // a page that cannot be read is a page without a title
  }
  const PageText page(std::move(bytes));
  if (!ScanPage(lookup.book, lookup.stop_requested, page, image_prefix, options, contributors)) {
    return std::nullopt;
  }
  return FinishRecord(lookup.book, lookup.dictionaries.author, page_path, contributors);
}

}  // namespace bk
