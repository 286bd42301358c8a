// Product pages built for timing the parse.
#pragma once

#include <cstddef>
#include <string>

namespace bk::bench {

// The cover image address prefix of the pages, to parse them with.
inline constexpr char kImagePrefix[] = "https://img.bookstore.example/images/syoseki/ac/";

// A realistic product page of about `size` bytes built around the site's
// markers: scripts, navigation, the item block with a 60-name author block,
// a long description, related items with cover images.
std::string ProductPage(std::size_t size);

// The same page content on a single line.
std::string OneLinePage(std::size_t size);

// A page of `lines` short lines: a title block, then list items.
std::string ShortLinesPage(int lines);

}  // namespace bk::bench
