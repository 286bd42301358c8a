#include "platform/folders.h"

#include "platform/files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bk::platform {

std::vector<std::string> FileNamesIn(std::string_view folder) {
  std::vector<std::string> names;
#ifdef _WIN32
  const std::string pattern = std::string(folder) + "\\*";
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
#else
  const std::string path(folder);
  DIR* dir = opendir(path.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) {
    struct stat st;
    const std::string full = path + "/" + entry->d_name;
    if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.emplace_back(entry->d_name);
  }
  closedir(dir);
#endif
  return names;
}

bool CreateFolder(std::string_view folder) {
  const std::string path(folder);
#ifdef _WIN32
  CreateDirectoryA(path.c_str(), nullptr);
#else
  mkdir(path.c_str(), 0777);
#endif
  return DirectoryExists(path);
}

void RemoveFolderIfEmpty(std::string_view folder) {
  // The system refuses to remove a folder with anything in it.
  const std::string path(folder);
#ifdef _WIN32
  RemoveDirectoryA(path.c_str());
#else
  rmdir(path.c_str());
#endif
}

}  // namespace bk::platform
