/*
 * Builds the page tab's controls and fills them from one saved page. ShowPage reads the page and
 * code boxes and checks that the path opens. It then hands a PageRequest to ViewPage and writes
 * the fields list, the result line and the warnings label from the PageView it gets back. OpenPage
 * fills the boxes before calling ShowPage, because ShowPage reads only those boxes.
 */
#include "tool/page_tab_win32.h"

#include <commctrl.h>

#include "platform/files.h"
#include "record/site.h"
#include "tool/page_view.h"
#include "tool/system_reason.h"
#include "tool/wide_text_win32.h"

namespace bk::tool {
namespace {

// A field with a Japanese name shows both names through the kFieldName sentence; an empty Japanese
// name leaves only the name.
std::wstring FieldName(const FieldRow& row) {
  return *row.japanese ? Sentence(texts::kFieldName, {FromUtf8(row.japanese), FromUtf8(row.name)}) : FromUtf8(row.name);
}

// Whether the page can be opened at all, told with the system's own reason
// when it cannot.
bool CanOpen(HWND window, const std::wstring& page) {
  // FILE_FLAG_BACKUP_SEMANTICS lets a folder open too, so a folder passes here and ViewPage
  // reports it instead; the share flags let a page that another program holds open for writing
  // still be checked.
  HANDLE file = CreateFileW(page.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    SetText(window, control::kPageWarnings,
            Sentence(texts::kPageNotOpened, {page, FromUtf8(JapaneseSystemReason(GetLastError()))}));
    return false;
  }
  CloseHandle(file);
  return true;
}

// What keeps the page from being read as the plug-in reads it; empty when
// nothing does.
std::wstring PageWarnings(const PageView& view, const std::wstring& page) {
  std::wstring warnings;
  // ViewPage returns early for a folder and for an unreadable page, and sets the encoding doubt
  // only after a read, so at most one of these first three sentences is set; a data error goes on
  // its own line after it.
  if (view.is_folder) warnings = Sentence(texts::kPageIsFolder, {page});
  if (!view.unreadable.empty()) {
    warnings = Sentence(texts::kPageUnreadable, {page, FromUtf8(JapaneseReasonOf(view.unreadable))});
  }
  if (!view.encoding_doubt.empty()) warnings = Sentence(texts::kEncodingDoubt, {FromUtf8(view.encoding_doubt)});
  if (!view.data_error.empty()) warnings += L"\n" + Sentence(texts::kDataUnreadable, {FromAnsi(view.data_error)});
  return warnings;
}

}  // namespace

void CreatePageTab(HWND window, const WindowState& state) {
  AddLabel(window, control::kPageLabel, texts::kPageLabel);
  AddControl(window, L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, control::kPageBox, WS_EX_CLIENTEDGE);
  AddButton(window, control::kBrowsePage);
  AddLabel(window, control::kIsbnLabel, texts::kIsbnLabel);
  AddControl(window, L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, control::kIsbnBox, WS_EX_CLIENTEDGE);
  AddButton(window, control::kShowPage);
  AddControl(window, L"STATIC", texts::kPickPage, SS_NOPREFIX, control::kPageWarnings);
  AddList(window, control::kFieldsList, texts::kFieldsColumns, state.char_width);
  AddLabel(window, control::kResultLabel, texts::kResultLabel);
  AddControl(window, L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, control::kResultLine, WS_EX_CLIENTEDGE);
}

void ShowPage(HWND window, const WindowState& state) {
  HWND list = Item(window, control::kFieldsList);
  // The list and the result line are cleared first, so an empty box or a page that fails leaves
  // nothing from the page shown before.
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  SetText(window, control::kResultLine, L"");
  const std::wstring page = TextOf(Item(window, control::kPageBox));
  if (page.empty()) {
    SetText(window, control::kPageWarnings, Sentence(texts::kPickPage));
    return;
  }
  if (!CanOpen(window, page)) return;
  PageRequest request;
  request.page_path = ToAnsi(page);
  // Without a working folder, the page's own folder serves as the request's working folder.
  request.work_dir = state.work_dir.empty() ? platform::FolderOf(request.page_path) : state.work_dir_ansi;
  request.image_prefix = site::kImagePrefix;
  request.isbn = ToAnsi(TextOf(Item(window, control::kIsbnBox)));
  const PageView view = ViewPage(request);
  std::wstring warnings = PageWarnings(view, page);
  for (const FieldRow& row : view.fields) {
    AddListRow(list, {std::to_wstring(row.field), FieldName(row), std::to_wstring(row.column), FromAnsi(row.value)});
  }
  // The missing-title warning is given only when the page and the data files were read, since
  // otherwise has_title is false for another reason.
  if (view.unreadable.empty() && !view.is_folder && view.data_error.empty()) {
    if (view.has_title) {
      SetText(window, control::kResultLine, FromAnsi(view.result_line));
    } else {
      warnings += (warnings.empty() ? L"" : L"\n") + Sentence(texts::kNoTitle);
    }
  }
  // The label is written even when empty, which clears the warning of the previous page.
  SetText(window, control::kPageWarnings, warnings);
}

void OpenPage(HWND window, const WindowState& state, const std::wstring& page, const std::wstring& isbn) {
  SetWindowTextW(Item(window, control::kPageBox), page.c_str());
  SetWindowTextW(Item(window, control::kIsbnBox), isbn.c_str());
  ShowTab(window, kPageTab);
  ShowPage(window, state);
}

}  // namespace bk::tool
