// Answers to "why did this name not get its reading?": where a lookup
// matches and what the plug-in stores, for one name, label or code.
#pragma once

#include <string>
#include <string_view>

#include "check-data/check_work_dir.h"

namespace bk::check {

// What a lookup stores as the first author of a page that credits this
// name first, through work_dir's AuthDB.dat as the lookup reads it. Throws
// platform::FileError when the dictionary cannot be read.
struct StoredAuthor {
  std::string name;
  std::string reading;
  std::string extra;
};
StoredAuthor StoredAuthorFor(std::string_view work_dir, std::string_view name);

// Status 0 when the lookup lands on a key column, 1 when it lands elsewhere
// or nowhere, 3 when the dictionary cannot be read. Texts are code page 932;
// work_dir ends with its separator or is empty.
Outcome AskAuthor(std::string_view work_dir, std::string_view name);
Outcome AskLabel(std::string_view work_dir, std::string_view publisher, std::string_view label);
Outcome AskPublisher(std::string_view work_dir, std::string_view code);

}  // namespace bk::check
