// The tab ページ: one saved page as inspect-page shows it, the fields the
// plug-in stores and the result line it writes.
#pragma once

#include <windows.h>

#include <string>

#include "tool/window_state_win32.h"

namespace bk::tool {

// Its controls, in the order the Tab key visits them.
void CreatePageTab(HWND window, const WindowState& state);

// Shows the page named in the page box.
void ShowPage(HWND window, const WindowState& state);
// Names the page and its code in the boxes, and shows it on its tab.
void OpenPage(HWND window, const WindowState& state, const std::wstring& page, const std::wstring& isbn);

}  // namespace bk::tool
