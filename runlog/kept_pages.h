// The pages that gave no book, kept in kKeptPagesFolder in the working
// folder so that the user can look at them after the lookup. The folder
// holds what one lookup kept: the next lookup first removes the files of
// the names made here, and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "record/work_files.h"

namespace bk {
// What one lookup keeps at most, so that a long list of codes the store
// does not know cannot fill the disk.
inline constexpr int kMaxKeptPages = 20;
inline constexpr std::uint64_t kMaxKeptBytes = 64ull << 20;

// "<code>.html" for a code of the shape of an ISBN (10 or 13 digits, the
// last may be X, hyphens between them), else empty: only such names are
// removed again, and a host's answer of another shape is no safe file name.
std::string KeptPageName(std::string_view code);

// Whether a file of the folder has a name that KeptPageName makes.
bool IsKeptPageName(std::string_view file_name);

// What a lookup has kept so far.
struct KeepBudget {
  int pages = 0;
  std::uint64_t bytes = 0;
};

struct KeptPage {
  enum class Status { kKept, kOverLimit, kNoName, kFailed };
  Status status = Status::kFailed;
  std::string path;    // relative to the working folder, when kept
  std::string reason;  // the system's text, when the copy failed
};

// Removes the pages an earlier lookup kept in work_dir (which ends with a
// separator), then the folder when nothing else is left in it.
void RemoveKeptPages(std::string_view work_dir);

// Copies page, as it is, to the folder under the code's name when the
// budget allows it, and counts it.
KeptPage KeepPage(std::string_view work_dir, std::string_view page, std::string_view code,
                  KeepBudget& budget);

}  // namespace bk
