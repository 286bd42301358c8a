/*
 * Wraps the Win32 calls that the window's tabs share, each addressing a control by its id under
 * the parent window. Text goes in with lone LFs turned into CR LF, and comes out through a buffer
 * sized from the text length. Switching tabs selects the tab, then shows or hides each child by
 * its entry in kControlTabs.
 */
#include "tool/window_state_win32.h"

#include <commctrl.h>

namespace bk::tool {
namespace {

// Multi-line texts in an edit box need CR LF.
std::wstring WithCrLf(const std::wstring& text) {
  std::wstring out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone LF gets a CR before it, while an existing CR LF is kept: "a\nb" becomes "a\r\nb".
    if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
    out += text[i];
  }
  return out;
}

BOOL CALLBACK ShowForTab(HWND control, LPARAM tab) {
  const int its_tab = TabOf(GetDlgCtrlID(control));
  // Controls of kEveryTab are never touched, so the rows above the tabs stay as they are.
  if (its_tab != kEveryTab) ShowWindow(control, its_tab == static_cast<int>(tab) ? SW_SHOW : SW_HIDE);
  return TRUE;
}

std::string_view ButtonText(int id) {
  for (const texts::ControlText& button : texts::kButtons) {
    if (button.id == id) return button.text;
  }
  return {};
}

}  // namespace

HWND Item(HWND window, int id) { return GetDlgItem(window, id); }

std::wstring TextOf(HWND control) {
  // The extra character leaves room for the terminating null.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  // Shrinks to the count actually copied, dropping the null.
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void SetText(HWND window, int id, const std::wstring& text) {
  SetWindowTextW(Item(window, id), WithCrLf(text).c_str());
}

void Tell(HWND window, const std::wstring& message) { SetText(window, control::kMessage, message); }

int SelectedRow(HWND list) {
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ShowTab(HWND window, int tab) {
  SendMessageW(Item(window, control::kTabs), TCM_SETCURSEL, tab, 0);
  EnumChildWindows(window, ShowForTab, tab);
}

HWND AddControl(HWND window, const wchar_t* window_class, std::string_view text, DWORD style, int id,
                DWORD ex_style) {
  // The 10 by 10 size is a placeholder until the layout moves the control, and the id passed as
  // HMENU is what GetDlgItem finds.
  return CreateWindowExW(ex_style, window_class, Sentence(text).c_str(), WS_CHILD | style, 0, 0, 10, 10, window,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

void AddLabel(HWND window, int id, std::string_view text) { AddControl(window, L"STATIC", text, SS_LEFT, id); }

void AddButton(HWND window, int id, DWORD visible) {
  AddControl(window, L"BUTTON", ButtonText(id), visible | WS_TABSTOP | BS_PUSHBUTTON, id);
}

}  // namespace bk::tool
