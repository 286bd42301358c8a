#include "host/dialog_watcher.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "host/messages.h"
#include "host/options.h"
#include "text/fill_places.h"
#include "text/utf8.h"

namespace bk::host {
namespace {

constexpr int kDialogTextId = 0xFFFF;  // the message text, in the system's boxes and the plug-in's
constexpr DWORD kPollMs = 50;

BOOL CALLBACK CollectDialog(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char name[16];
  if (process == GetCurrentProcessId() && IsWindowVisible(window) && GetClassNameA(window, name, sizeof name) > 0 &&
      std::strcmp(name, "#32770") == 0) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

// The dialog's message on one line.
std::string DialogText(HWND dialog) {
  wchar_t text[4096] = L"";
  const int length = GetDlgItemTextW(dialog, kDialogTextId, text, sizeof text / sizeof text[0]);
  std::string utf8 = WideToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
  for (char& c : utf8) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return utf8;
}

DWORD WINAPI AnswerDialogs(void*) {
  std::set<HWND> told;
  for (;;) {
    // A closed dialog's handle may come back for the next one. Forgotten
    // before the look for dialogs, so that a dialog that closes between the
    // two is not taken for a new one.
    for (auto it = told.begin(); it != told.end();) it = IsWindow(*it) ? std::next(it) : told.erase(it);
    std::vector<HWND> dialogs;
    EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    for (HWND dialog : dialogs) {
      if (told.count(dialog) == 0) {
        // Told once, and only what was read from a dialog still open.
        const std::string text = DialogText(dialog);
        if (!IsWindow(dialog)) continue;
        told.insert(dialog);
        Write(platform::Stream::kErr, FillPlaces(kDialog, {text}));
      }
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
    Sleep(kPollMs);
  }
}

}  // namespace

void AnswerDialogsOnVirtualDisplay() {
  char value[8];
  if (GetEnvironmentVariableA("BK_VIRTUAL_DISPLAY", value, sizeof value) == 0) return;
  HANDLE thread = CreateThread(nullptr, 0, AnswerDialogs, nullptr, 0, nullptr);
  if (thread != nullptr) CloseHandle(thread);
}

}  // namespace bk::host
