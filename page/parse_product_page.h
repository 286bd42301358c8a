#pragma once

#include <optional>
#include <string_view>

#include "contributors/author_dictionary.h"
#include "page/lookup.h"

namespace bk {

// Scans the product page at page_path into the lookup's book, with the option
// file of its working folder and its author dictionary. When it held an item
// title, the names the page gave its first two authors (which the record
// holds as the dictionary renamed them); nullopt when it held none. A page file that
// exists but cannot be read is a failed parse. Throws platform::FileError
// only for an option file that cannot be read.
std::optional<PageAuthorNames> ParseProductPage(const Lookup& lookup, std::string_view page_path,
                                                std::string_view image_prefix);

}  // namespace bk
