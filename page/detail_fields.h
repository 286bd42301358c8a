// Handlers of the detail markers; each reads the page lines from line j and
// writes book.
#pragma once

#include <cstddef>
#include <string_view>

#include "page/options.h"
#include "page/page_text.h"
#include "record/record.h"

namespace bk {

// The most bytes the description takes. Each description marker appends the
// 25 lines after it, so a page on which every line is a marker would make a
// description 25 times the page (a 16 MB page, a 400 MB result line); a real
// description is a few kilobytes. What would pass the limit is cut after
// the last whole character that fits, and later markers add nothing.
inline constexpr std::size_t kDescriptionLimit = 1 << 20;

void ReadPublisher(TBase& book, const PageLines& lines, std::size_t j);
void ReadCategory(TBase& book, const PageLines& lines, std::size_t j, const Options& options);
void ReadPubDate(TBase& book, const PageLines& lines, std::size_t j);
void ReadPrice(TBase& book, const PageLines& lines, std::size_t j);
void ReadPagesAndSize(TBase& book, const PageLines& lines, std::size_t j);
void ReadCoverImage(TBase& book, const PageLines& lines, std::size_t j, std::string_view image_prefix);
void ReadDescriptionBody(TBase& book, const PageLines& lines, std::size_t j);
void ReadDescriptionMeta(TBase& book, const PageLines& lines, std::size_t j);

}  // namespace bk
