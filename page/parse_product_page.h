#pragma once

#include <optional>
#include <string_view>

#include "contributors/author_dictionary.h"

namespace bk {

// Scans the product page at page_path into Book. When it held an item title,
// the names the page gave its first two authors (which the record holds as
// the dictionary renamed them); nullopt when it held none. A page file that
// exists but cannot be read is a failed parse. Throws platform::FileError
// only for an option file that cannot be read.
std::optional<PageAuthorNames> ParseProductPage(std::string_view page_path, std::string_view image_prefix);

}  // namespace bk
