/*
 * Handles Ctrl+C, Ctrl+A and Ctrl+S in the window's lists, building on ListText and
 * CopyToClipboard from the list-view code. Copying takes only the selected rows; saving takes the
 * whole list.
 */
#include "tool/list_keys_win32.h"

#include <commctrl.h>

#include <string>

#include "tool/list_view_win32.h"
#include "tool/pickers_win32.h"
#include "tool/system_reason.h"
#include "tool/wide_text_win32.h"
#include "tool/window_state_win32.h"

namespace bk::tool {
namespace {

// Saves a list as UTF-8 text with a byte-order mark, for Notepad.
void SaveList(HWND window, HWND list) {
  const std::wstring path = PickListFile(window);
  if (path.empty()) return;
  // The UTF-8 byte-order mark comes first, so Notepad reads the file as UTF-8. ListText(false)
  // takes every row, not just the selected ones.
  const std::string bytes = "\xEF\xBB\xBF" + ToUtf8(ListText(list, false));
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  // Counts as saved only when the handle opened and every byte was written.
  const bool saved = file != INVALID_HANDLE_VALUE &&
                     WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                     written == bytes.size();
  // The error is read before CloseHandle, which could change it.
  const DWORD error = GetLastError();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  Tell(window, saved ? Sentence(texts::kListSaved, {path})
                     : Sentence(texts::kListNotSaved, {FromUtf8(JapaneseSystemReason(error))}));
}

void SelectAllRows(HWND list) {
  LVITEMW all = {};
  all.stateMask = LVIS_SELECTED;
  all.state = LVIS_SELECTED;
  // An item index of -1 applies the state to every row.
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&all));
}

}  // namespace

void PressListKey(HWND window, HWND list, WORD key) {
  // GetKeyState is negative only while Ctrl is held, so the plain C, A and S keys do nothing here.
  if (GetKeyState(VK_CONTROL) >= 0) return;
  if (key == 'C') CopyToClipboard(window, ListText(list, true));
  if (key == 'A') SelectAllRows(list);
  if (key == 'S') SaveList(window, list);
}

}  // namespace bk::tool
