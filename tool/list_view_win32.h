// The list views of the window: columns, rows of texts, and a list's rows as
// text for the clipboard and for a file.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace bk::tool {

struct Column {
  std::wstring title;
  int width;  // in the font's average character widths
};

// A value as one line of a list: each line break as "↵", other control
// characters as spaces.
std::wstring CellText(std::wstring_view value);

HWND CreateListView(HWND parent, int id, const std::vector<Column>& columns, int char_width);
// Adds a row of cells, each as CellText; lparam is kept with it (for sorting), image is its icon's index (-1: none).
void AddListRow(HWND list, const std::vector<std::wstring>& cells, LPARAM lparam = 0, int image = -1);
std::wstring ListCell(HWND list, int row, int column);
int ListColumnCount(HWND list);
// The rows (the selected ones, or all when selected_only is false) as lines
// of tab-separated cells, the column titles first, CR LF after each.
std::wstring ListText(HWND list, bool selected_only);
// Puts the text on the clipboard; false when it could not.
bool CopyToClipboard(HWND owner, const std::wstring& text);

}  // namespace bk::tool
