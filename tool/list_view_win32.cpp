/*
 * Creates the window's report-style list views and moves their text in and out. Every cell goes in
 * through CellText, so it stays on one line. ListCell reads one cell back with a growing buffer.
 * ListText joins the column titles and rows into tab-separated CR LF lines, and CopyToClipboard
 * puts such text on the clipboard as Unicode.
 */
#include "tool/list_view_win32.h"

#include <commctrl.h>

#include <cstring>

namespace bk::tool {

// Example: "a\r\nb\tc" becomes "a↵b c". A CR LF pair gives a single ↵, and a lone CR or LF gives
// one too.
std::wstring CellText(std::wstring_view value) {
  std::wstring text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == L'\r' || value[i] == L'\n') {
      if (value[i] == L'\r' && i + 1 < value.size() && value[i + 1] == L'\n') ++i;
      text += L'\u21B5';
    } else {
      text += value[i] < L' ' ? L' ' : value[i];
    }
  }
  return text;
}

HWND CreateListView(HWND parent, int id, const std::vector<Column>& columns, int char_width) {
  HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                              WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, 0, 0, 10, 10, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_LABELTIP);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(columns[i].title.c_str());
    // Widths are given in characters. For example, 20 characters at a char_width of 8 make 160
    // pixels.
    column.cx = columns[i].width * char_width;
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
  return list;
}

void AddListRow(HWND list, const std::vector<std::wstring>& cells, LPARAM lparam, int image) {
  LVITEMW item = {};
  item.mask = LVIF_TEXT | LVIF_PARAM | (image >= 0 ? LVIF_IMAGE : 0);
  // Inserting at the current item count adds the row at the end.
  item.iItem = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  const std::wstring first = cells.empty() ? std::wstring() : CellText(cells[0]);
  item.pszText = const_cast<wchar_t*>(first.c_str());
  item.lParam = lparam;
  item.iImage = image;
  // The sub-items are set on the row the insert returned.
  const int row = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  for (std::size_t i = 1; i < cells.size(); ++i) {
    const std::wstring text = CellText(cells[i]);
    LVITEMW cell = {};
    cell.iSubItem = static_cast<int>(i);
    cell.pszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&cell));
  }
}

// The returned length excludes the terminating zero. A length that reaches size - 1 may be cut
// short, so the loop tries again with four times the room. For example, a 300-character message
// gives 255 at size 256, which is not below 255; at size 1024 it gives 300 and returns.
std::wstring ListCell(HWND list, int row, int column) {
  // Grows the buffer until the text fits: a detail or a message can be long.
  for (int size = 256;; size *= 4) {
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = size;
    const int length =
        static_cast<int>(SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
    if (length < size - 1) {
      text.resize(static_cast<std::size_t>(length));
      return text;
    }
  }
}

int ListColumnCount(HWND list) {
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  return static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
}

std::wstring ListText(HWND list, bool selected_only) {
  const int columns = ListColumnCount(list);
  std::wstring text;
  for (int c = 0; c < columns; ++c) {
    // Column titles longer than 127 characters are cut short.
    wchar_t title[128] = {};
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = 128;
    SendMessageW(list, LVM_GETCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    text += (c > 0 ? L"\t" : L"") + std::wstring(title);
  }
  text += L"\r\n";
  const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int r = 0; r < rows; ++r) {
    if (selected_only && SendMessageW(list, LVM_GETITEMSTATE, r, LVIS_SELECTED) == 0) continue;
    for (int c = 0; c < columns; ++c) text += (c > 0 ? L"\t" : L"") + ListCell(list, r, c);
    text += L"\r\n";
  }
  return text;
}

bool CopyToClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  // The size counts the terminating zero, which CF_UNICODETEXT needs.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool done = false;
  if (memory) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    // Once set, the clipboard owns the memory. Only a failed SetClipboardData leaves it to be
    // freed here.
    if (!done) GlobalFree(memory);
  }
  CloseClipboard();
  return done;
}

}  // namespace bk::tool
