// The tab データファイル: everything check-data reports about the working
// folder as one list, the lines around the finding selected, and the
// question box that answers as check-data's --author, --label and
// --publisher.
#pragma once

#include <windows.h>

#include <string>

#include "tool/window_state_win32.h"

namespace bk::tool {

// Its controls, in the order the Tab key visits them.
void CreateDataFilesTab(HWND window, const WindowState& state);

// Checks the working folder's files (and the Setting.ini named) into the list.
void FillDataFiles(HWND window, WindowState& state);
// The selected finding's line with two lines on either side, numbered.
void ShowNeighbours(HWND window, const WindowState& state);
void OpenInNotepad(HWND window, const WindowState& state);
// Sorts the findings by the column clicked.
void SortFindings(HWND window, const WindowState& state, int column);

// Answers the question in the boxes.
void Ask(HWND window, const WindowState& state);
// The second box takes a value only for the question about a label.
void ShowQuestionBoxes(HWND window);
// Asks about the name as the question box's user would.
void AskAboutName(HWND window, const WindowState& state, const std::wstring& name);

}  // namespace bk::tool
