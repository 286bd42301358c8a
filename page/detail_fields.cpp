#include "page/detail_fields.h"

#include "page/cleaning.h"
#include "page/pub_date.h"
#include "record/record.h"
#include "text/extract.h"
#include "text/find.h"
#include "text/find_byte.h"
#include "text/half_width_ascii.h"
#include "text/lead_byte.h"
#include "text/replace.h"
#include "text/split_field.h"
#include "text/strip_tags.h"
#include "text/substring.h"
#include "text/width.h"

namespace bk {
namespace {

// Line j + offset, or nothing past the last line.
std::string_view LineAt(const PageLines& lines, std::size_t j, std::size_t offset) {
  return j + offset < lines.size() ? lines[j + offset] : std::string_view();
}

// Lines j+1 to j+limit joined without separators, ending before the first
// line that contains end_marker and at the last page line.
std::string CollectLines(const PageLines& lines, std::size_t j, std::size_t limit,
                         std::string_view end_marker) {
  std::string t;
  for (std::size_t k = 1; k <= limit && j + k < lines.size(); ++k) {
    if (Contains(lines[j + k], end_marker)) break;
    t += lines[j + k];
  }
  return t;
}

// A collected block: line breaks from the markup, no tags, no half-width
// spaces.
std::string CleanBlock(std::string_view collected) {
  return SquashSpaces(StripTags(MarkBreaks(collected)));
}

// Whether the description has no room left for a line break and a byte;
// later appends add nothing.
bool DescriptionFull(const TBase& book) { return book[field::Description].size() + 2 >= kDescriptionLimit; }

// Appends "\r\n" and the text, as far as the limit allows and cut after a
// whole character.
void AppendDescription(TBase& book, std::string_view text) {
  if (DescriptionFull(book)) return;
  std::string& description = book[field::Description];
  description += "\r\n";
  const std::size_t room = kDescriptionLimit - description.size();
  if (text.size() > room) {
    std::size_t cut = 0;
    while (cut < text.size() && cut + CharLengthAt(text, cut) <= room) cut += CharLengthAt(text, cut);
    text = text.substr(0, cut);
  }
  description += text;
}

// Word n of the cell after half-width mapping, without `unit` and tags.
std::string CellWord(std::string_view line, long n, std::string_view unit) {
  const std::string word = SplitField(MapHalfWidthText(BasicClean(line)), ' ', n);
  return ToHalfWidthAscii(StripTags(RemoveAll(word, unit)));
}

}  // namespace

void ReadPublisher(TBase& book, const PageLines& lines, std::size_t j) {
  book[field::Publisher] = StripTags(RemoveAll(BasicClean(LineAt(lines, j, 1)), " "));
}

void ReadCategory(TBase& book, const PageLines& lines, std::size_t j, const Options& options) {
  if (!CategoryEnabled(options)) return;
  const std::string block = CleanBlock(CollectLines(lines, j, 10, "</font>"));
  book[field::Category] = ReplaceAll(block, "\x81^", "/");  // ／
}

void ReadPubDate(TBase& book, const PageLines& lines, std::size_t j) {
  ParsePubDate(book, ExtractAfter(BasicClean(LineAt(lines, j, 1)), "<td>", "</td>"));
}

void ReadPrice(TBase& book, const PageLines& lines, std::size_t j) {
  if (!book[field::Price].empty()) return;
  std::string t = RemoveAll(RemoveAll(BasicClean(LineAt(lines, j, 1)), ","), " ");
  t = RemoveAll(t, "\x89~");  // 円
  book[field::Price] = StripTags(t);
}

void ReadPagesAndSize(TBase& book, const PageLines& lines, std::size_t j) {
  const std::string_view cell = LineAt(lines, j, 1);
  book[field::Pages] = CellWord(cell, 1, "P");
  book[field::Size] = CellWord(cell, 2, "cm");
}

void ReadCoverImage(TBase& book, const PageLines& lines, std::size_t j, std::string_view image_prefix) {
  const std::string_view line = lines[j];
  const std::size_t p = FindBytes(image_prefix, line);
  if (p == 0) return;
  const std::string_view rest = line.substr(p - 1);
  const std::size_t quote = FindByte(rest, '"');
  const std::string_view t = quote == std::string_view::npos ? std::string_view() : rest.substr(0, quote);
  if (!Contains(t, "nowprinting")) book[field::CoverImageUrl] = t;
}

void ReadDescriptionBody(TBase& book, const PageLines& lines, std::size_t j) {
  if (DescriptionFull(book)) return;
  AppendDescription(book, CleanBlock(CollectLines(lines, j, 25, "/section")));
}

void ReadDescriptionMeta(TBase& book, const PageLines& lines, std::size_t j) {
  AppendDescription(book, ExtractAfter(SquashSpaces(MarkBreaks(lines[j])), "content=\"", ">"));
}

}  // namespace bk
