// The last working folder, remembered per user under the application data
// folder (%APPDATA%\booklookup\booklookup-tool.ini), never beside the
// program: a program under Program Files may not write there.
#pragma once

#include <string>

namespace bk::tool {

// The file's path; empty when the application data folder is unknown.
std::wstring RememberedFolderFile();
std::wstring RememberedFolder(const std::wstring& file);
// Creates the file's folder when needed; a failure is not reported (the
// folder is only a convenience).
void RememberFolder(const std::wstring& file, const std::wstring& folder);

}  // namespace bk::tool
