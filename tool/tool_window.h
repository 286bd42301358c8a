// The window of booklookup-tool: the last lookup, the data files and one
// page of a working folder, on three tabs. The program's WinMain and the
// test that drives the window by messages both create it through here.
#pragma once

#include <windows.h>

#include <string>

#include "tool/window_controls.h"

namespace bk::tool {

inline constexpr wchar_t kToolWindowClass[] = L"BooklookupToolWindow";

// The kinds of the question box, in its list's order.
enum Question : int { kAskName = 0, kAskLabel = 1, kAskCode = 2 };

// Sent (not posted) to the window; the text pointers need to live only for
// the call. The command line and the test use them as a user's clicks would.
inline constexpr UINT kSetFolderMessage = WM_APP + 1;  // lParam: const wchar_t* folder; loads it
inline constexpr UINT kOpenPageMessage = WM_APP + 2;   // lParam: const wchar_t* page; shows it
inline constexpr UINT kShowTabMessage = WM_APP + 3;    // wParam: Tab

struct ToolOptions {
  std::wstring work_dir;     // the folder to open; empty: the one remembered
  std::wstring page;         // a page to show; empty: none
  std::wstring memory_file;  // where the last folder is remembered; empty: nowhere
};

// Registers the class and creates the window, shown as show says.
HWND CreateToolWindow(HINSTANCE instance, const ToolOptions& options, int show);

// The window's messages until it is closed, with the keyboard's tab order,
// Enter and Esc; the exit code.
int RunToolWindow(HWND window);

}  // namespace bk::tool
