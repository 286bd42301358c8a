// Byte sequences that code page 932 does not know, and zero bytes.
#pragma once

#include <string_view>
#include <vector>

#include "check-data/report.h"

namespace bk::check {

// Reports each sequence in lines (the lines of a file, as SplitLines gives
// them) that is no character of code page 932, and each zero byte. With
// zero_ends_content (the dictionaries stop reading there), the first zero
// byte also tells how many lines it hides.
void CheckEncoding(const std::vector<std::string_view>& lines, bool zero_ends_content,
                   FileReport& report);

}  // namespace bk::check
