#include "text/folder_path.h"

#include "text/find.h"

namespace bk {

std::string WithTrailingSeparator(std::string_view folder) {
  std::string out(folder);
  if (!out.empty() && FindLastOf("/\\", out) != out.size()) out += '/';
  return out;
}

}  // namespace bk
