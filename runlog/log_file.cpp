#include "runlog/log_file.h"

#include <string>

#include "platform/files.h"
#include "runlog/log_text.h"

namespace bk {

void WriteRunLog(std::string_view work_dir, const RunLog& log) noexcept {
  try {
    platform::WriteFileAtomically(std::string(work_dir) + std::string(kRunLogFile), RunLogText(log));
  } catch (...) {
    // Unwritable, or no memory for the text: the run goes on without it.
  }
}

}  // namespace bk
