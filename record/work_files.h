// What the plug-in writes into the working folder for the user to read, by
// name: the stand-in host and the tools find them there too.
#pragma once

#include <string_view>

namespace bk {

// The run log of the last lookup (runlog/).
inline constexpr std::string_view kRunLogFile = "booklookup-log.txt";
// The pages of the last lookup that gave no book.
inline constexpr std::string_view kKeptPagesFolder = "booklookup-pages";

}  // namespace bk
