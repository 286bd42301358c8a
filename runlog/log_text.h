// The run log as the file holds it: code page 932, CR LF, one row a line,
// columns separated by tabs. A header of "label<TAB>value" rows; an empty
// line; the codes section, one row per line of the code list in input
// order under its own heading row; an empty line; the names section, one
// row per name without a reading under its heading row. The guide
// describes each row; the first row's second column numbers this layout.
#pragma once

#include <string>

#include "runlog/run_log.h"

namespace bk {

inline constexpr int kRunLogFormat = 1;

std::string RunLogText(const RunLog& log);

}  // namespace bk
