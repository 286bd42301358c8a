// The working folder, chosen above the tabs: loading it fills the tabs.
#pragma once

#include <windows.h>

#include <string>

#include "tool/window_state_win32.h"

namespace bk::tool {

// Names the folder in the folder box and, when the plug-in can use it,
// remembers it and shows its log and its data files; else tells why not.
void LoadFolder(HWND window, WindowState& state, std::wstring folder);

}  // namespace bk::tool
