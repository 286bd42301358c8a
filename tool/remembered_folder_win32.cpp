/*
 * Finds, reads and writes the remembered working folder in a per-user profile file, under the key
 * WorkDir of section Tool. An empty file path makes both reading and writing do nothing.
 */
#include "tool/remembered_folder_win32.h"

#include <windows.h>
#include <shlobj.h>

namespace bk::tool {
namespace {

constexpr wchar_t kFolder[] = L"\\booklookup";
constexpr wchar_t kFile[] = L"\\booklookup-tool.ini";
constexpr wchar_t kSection[] = L"Tool";
constexpr wchar_t kKey[] = L"WorkDir";

}  // namespace

std::wstring RememberedFolderFile() {
  wchar_t app_data[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, app_data))) return {};
  return std::wstring(app_data) + kFolder + kFile;
}

std::wstring RememberedFolder(const std::wstring& file) {
  if (file.empty()) return {};
  std::wstring folder(32768, L'\0');
  // The buffer is cut to the count GetPrivateProfileStringW copies, so a missing key or file gives
  // an empty folder.
  folder.resize(GetPrivateProfileStringW(kSection, kKey, L"", folder.data(), 32768, file.c_str()));
  return folder;
}

void RememberFolder(const std::wstring& file, const std::wstring& folder) {
  if (file.empty()) return;
  CreateDirectoryW(file.substr(0, file.rfind(L'\\')).c_str(), nullptr);
  WritePrivateProfileStringW(kSection, kKey, folder.c_str(), file.c_str());
}

}  // namespace bk::tool
