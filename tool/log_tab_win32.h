// The tab 前回の検索: the last lookup's log as two lists, the codes and the
// names without a reading, and the box that adds a name's reading.
#pragma once

#include <windows.h>

#include "tool/window_state_win32.h"

namespace bk::tool {

// Its controls, in the order the Tab key visits them.
void CreateLastLookupTab(HWND window, const WindowState& state);

// Reads the working folder's booklookup-log.txt into the lists.
void FillLog(HWND window, WindowState& state);
// The key form of the name selected, and the line to add for it.
void ShowNameKey(HWND window, const WindowState& state);
// Adds the reading typed for the name selected to AuthDB.dat, and shows the
// data files' tab's answer for it.
void AddReadingOfSelected(HWND window, WindowState& state);
// Opens the page kept for the code selected on the page tab.
void OpenKeptPage(HWND window, const WindowState& state);

}  // namespace bk::tool
