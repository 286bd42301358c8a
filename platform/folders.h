// Folders the plug-in makes in the working directory: listing a folder's
// files, making the folder and removing it once it is empty. Paths are code
// page 932 byte strings, given without a trailing separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bk::platform {

// The names of the files directly in folder (no folders, no "." or ".."),
// in no particular order; none when the folder cannot be read.
std::vector<std::string> FileNamesIn(std::string_view folder);

// Makes the folder (its parent must exist); true when it is there afterwards.
bool CreateFolder(std::string_view folder);

// Removes the folder when nothing is left in it; a folder with anything in
// it stays, and a failure is not reported.
void RemoveFolderIfEmpty(std::string_view folder);

}  // namespace bk::platform
