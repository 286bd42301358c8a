/*
 * Wraps the system's folder, open and save dialogs; each returns the chosen path, or an empty one
 * when the dialog is cancelled.
 */
#include "tool/pickers_win32.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

namespace bk::tool {

std::wstring PickFolder(HWND window) {
  const std::wstring title = Sentence(texts::kPickFolderTitle);
  BROWSEINFOW info = {};
  info.hwndOwner = window;
  info.lpszTitle = title.c_str();
  // BIF_RETURNONLYFSDIRS limits the choice to folders of the file system, which have a path to
  // give.
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  LPITEMIDLIST picked = SHBrowseForFolderW(&info);
  if (!picked) return {};
  wchar_t path[MAX_PATH] = {};
  SHGetPathFromIDListW(picked, path);
  CoTaskMemFree(picked);
  return path;
}

std::wstring PickFile(HWND window, const std::wstring& filter, std::string_view title) {
  const std::wstring shown_title = Sentence(title);
  // A zeroed buffer starts the dialog with no name, and OFN_FILEMUSTEXIST keeps it from returning
  // a file that is not there.
  wchar_t path[MAX_PATH] = {};
  OPENFILENAMEW info = {};
  info.lStructSize = sizeof info;
  info.hwndOwner = window;
  info.lpstrFilter = filter.c_str();
  info.lpstrFile = path;
  info.nMaxFile = MAX_PATH;
  info.lpstrTitle = shown_title.c_str();
  info.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  return GetOpenFileNameW(&info) ? path : L"";
}

std::wstring PickListFile(HWND window) {
  const std::wstring filter = FilterOf(texts::kListFiles);
  const std::wstring name = Sentence(texts::kListFileName);
  wchar_t path[MAX_PATH] = {};
  // The buffer starts with the default list-file name, which the dialog offers; lpstrDefExt adds
  // .txt when the user types a name without an extension.
  std::copy(name.begin(), name.end(), path);
  OPENFILENAMEW info = {};
  info.lStructSize = sizeof info;
  info.hwndOwner = window;
  info.lpstrFilter = filter.c_str();
  info.lpstrFile = path;
  info.nMaxFile = MAX_PATH;
  info.lpstrDefExt = L"txt";
  info.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
  return GetSaveFileNameW(&info) ? path : L"";
}

}  // namespace bk::tool
