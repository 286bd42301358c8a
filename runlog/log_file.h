// Where the run log goes, and its writing, which never fails the run.
#pragma once

#include <string_view>

#include "record/work_files.h"
#include "runlog/run_log.h"

namespace bk {

// Replaces work_dir's kRunLogFile (work_dir ends with a separator) through a side
// file, so a half-written log is never left. A log that cannot be written
// (a read-only folder, a full disk, a locked file) is given up: the log
// never changes what the run does.
void WriteRunLog(std::string_view work_dir, const RunLog& log) noexcept;

}  // namespace bk
