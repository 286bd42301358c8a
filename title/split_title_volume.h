// Separating volume numbers and bracketed remarks from an item title.
#pragma once

#include <string>
#include <string_view>

#include "record/record.h"

namespace bk {

// Writes book[Title], sets book[Volume] only while it is empty, and returns
// the remark text (trimmed) for the subtitle.
std::string SplitTitleVolume(TBase& book, std::string_view title);

}  // namespace bk
