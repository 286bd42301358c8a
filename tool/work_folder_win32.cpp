/*
 * Checks a chosen path and, only if it is an existing folder whose name converts to ANSI without
 * loss, makes it the working folder, remembers it and refills the log and data-files tabs; each
 * refusal is told in the window and leaves the state as it was.
 */
#include "tool/work_folder_win32.h"

#include "tool/data_files_tab_win32.h"
#include "tool/log_tab_win32.h"
#include "tool/remembered_folder_win32.h"
#include "tool/system_reason.h"
#include "tool/wide_text_win32.h"

namespace bk::tool {

void LoadFolder(HWND window, WindowState& state, std::wstring folder) {
  SetWindowTextW(Item(window, control::kFolderBox), folder.c_str());
  while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  if (folder.empty()) {
    Tell(window, Sentence(texts::kNoFolderYet));
    return;
  }
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    Tell(window, Sentence(texts::kFolderNotOpened, {folder, FromUtf8(JapaneseSystemReason(GetLastError()))}));
    return;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    Tell(window, Sentence(texts::kNotAFolder, {folder}));
    return;
  }
  bool lost = false;
  ToAnsi(folder, &lost);
  if (lost) {
    Tell(window, Sentence(texts::kFolderNotSjis, {folder}));
    return;
  }
  // The stored folder always ends in one backslash: "D:\books" becomes "D:\books\".
  state.work_dir = folder.back() == L'\\' ? folder : folder + L"\\";
  state.work_dir_ansi = ToAnsi(state.work_dir);
  // So no backup noted for an earlier folder carries over to this one.
  state.author_backup.clear();
  RememberFolder(state.options.memory_file, folder);
  Tell(window, L"");
  FillLog(window, state);
  FillDataFiles(window, state);
}

}  // namespace bk::tool
