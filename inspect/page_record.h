// One saved product page through the steps the lookup run takes per code.
#pragma once

#include <optional>
#include <string>

#include "contributors/author_dictionary.h"
#include "record/record.h"

namespace bk {

struct PageRequest {
  std::string page_path;
  std::string work_dir;      // ends with a path separator
  std::string image_prefix;
  std::string isbn;          // the code looked up; keys the publisher dictionary
};

// Clears book and fills it as the run would: dictionaries from work_dir,
// the page parse, the label lookup and the volume digits. When the page held
// an item title (the run writes a line only then), the names the page gave
// its first two authors; nullopt when it held none. Throws
// platform::FileError for an unreadable dictionary or option file.
std::optional<PageAuthorNames> BuildRecord(TBase& book, const PageRequest& request);

}  // namespace bk
