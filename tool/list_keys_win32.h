// What the keys do in any of the window's lists: Ctrl+C copies the rows
// selected, Ctrl+A selects every row, Ctrl+S saves the whole list.
#pragma once

#include <windows.h>

namespace bk::tool {

void PressListKey(HWND window, HWND list, WORD key);

}  // namespace bk::tool
