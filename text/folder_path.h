// Folder names as the system uses them: file names are appended directly.
#pragma once

#include <string>
#include <string_view>

namespace bk {

// The folder with a trailing path separator: "/" is added unless its last
// character is "/" or "\". The second byte of a two-byte character (表 is
// 95 5C) is no separator. Empty stays empty: the current folder.
std::string WithTrailingSeparator(std::string_view folder);

}  // namespace bk
