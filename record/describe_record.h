// A record shown to a person: by the page inspector and the stand-in host.
#pragma once

#include <string>

#include "record/record.h"

namespace bk {

// Every non-empty field in UTF-8, one per line under a heading: its column
// in result.txt (counted from 1, as a spreadsheet shows it), its record
// name, its Japanese word and its value; the lines of a multi-line value are
// indented below it.
std::string DescribeFields(const TBase& record);

}  // namespace bk
