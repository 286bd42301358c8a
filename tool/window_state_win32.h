// What the parts of booklookup-tool's window share: the state it keeps
// between messages, and the small steps every tab takes on its controls.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check-data/check_work_dir.h"
#include "runlog/log_reader.h"
#include "tool/finding_items.h"
#include "tool/list_view_win32.h"
#include "tool/sentence_win32.h"
#include "tool/tool_window.h"
#include "tool/window_texts.h"

namespace bk::tool {

// What the window keeps between messages, from WM_NCCREATE to WM_DESTROY.
struct WindowState {
  ToolOptions options;
  HFONT font = nullptr;
  int char_width = 7;
  int char_height = 14;
  std::wstring work_dir;    // as typed, with its trailing separator; empty until one is loaded
  std::string work_dir_ansi;
  std::string author_backup;  // the backup this window made of the folder's AuthDB.dat; empty until one is
  LogReading log;
  check::WorkDirCheck check;
  std::vector<FindingItem> findings;
  HIMAGELIST icons = nullptr;  // the lists' icons: information, warning
};

HWND Item(HWND window, int id);
std::wstring TextOf(HWND control);
// The text in the control, each line break as CR LF, which an edit box needs.
void SetText(HWND window, int id, const std::wstring& text);
// The window's one line for what went wrong.
void Tell(HWND window, const std::wstring& message);
// The selected row of a list view; -1 when none is.
int SelectedRow(HWND list);

// Shows the tab's controls and hides the other tabs'.
void ShowTab(HWND window, int tab);

// Creating controls, hidden unless style says WS_VISIBLE. Texts are the
// window's texts (UTF-8).
HWND AddControl(HWND window, const wchar_t* window_class, std::string_view text, DWORD style, int id,
                DWORD ex_style = 0);
void AddLabel(HWND window, int id, std::string_view text);
void AddButton(HWND window, int id, DWORD visible = 0);

// A list view with the columns' titles and widths.
template <std::size_t N>
HWND AddList(HWND window, int id, const texts::ColumnText (&columns)[N], int char_width) {
  std::vector<Column> shown;
  for (const texts::ColumnText& column : columns) shown.push_back({Sentence(column.title), column.width});
  return CreateListView(window, id, shown, char_width);
}

}  // namespace bk::tool
