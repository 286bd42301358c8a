// The pages that gave no book, kept in kKeptPagesFolder in the working
// folder so that the user can look at them after the lookup. The folder
// holds what one lookup kept: the next lookup first removes the files that
// the last lookup's log lists as kept, and nothing else; a file that the
// plug-in did not make is never written over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  std::vector<std::string> names;  // the files made, which a page of the same code may replace
};

struct KeptPage {
  enum class Status { kKept, kOverLimit, kNoName, kNameTaken, kFailed };
  Status status = Status::kFailed;
  std::string path;    // relative to the working folder, when kept
  std::string reason;  // the system's text, when the copy failed
};

// The kept pages that a log lists (its column of kept pages, each a path
// relative to the working folder), that is the paths of the folder's
// files of KeptPageName's names: a log edited by hand names nothing else.
std::vector<std::string> KeptPagesListed(std::string log_text);

// Removes the pages that the last lookup's log in work_dir (which ends with a
// separator) lists as kept, then the folder when nothing else is left in it.
// Nothing when there is no log.
void RemoveKeptPages(std::string_view work_dir);

// Copies page, as it is, to the folder under the code's name when the
// budget allows it and no file of that name is there that this lookup did
// not make, and counts it.
KeptPage KeepPage(std::string_view work_dir, std::string_view page, std::string_view code,
                  KeepBudget& budget);

}  // namespace bk
