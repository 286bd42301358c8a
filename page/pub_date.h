#pragma once

#include <string_view>

#include "record/record.h"

namespace bk {

// Fills book's PubYear (always), PubMonth and PubDay (when two digits other
// than "00") from the date cell text.
void ParsePubDate(TBase& book, std::string_view cell);

}  // namespace bk
