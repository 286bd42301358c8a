// The window's core: its state, creating its controls, placing them, and
// the window procedure that routes each message to its tab.
#include "tool/tool_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "tool/data_files_tab_win32.h"
#include "tool/list_keys_win32.h"
#include "tool/log_tab_win32.h"
#include "tool/page_tab_win32.h"
#include "tool/pickers_win32.h"
#include "tool/remembered_folder_win32.h"
#include "tool/window_layout.h"
#include "tool/window_state_win32.h"
#include "tool/work_folder_win32.h"

namespace bk::tool {
namespace {

// Called for every child and its descendants; returning TRUE keeps the enumeration going, and the
// TRUE in the message has each control redraw with the new font.
BOOL CALLBACK SetFont(HWND control, LPARAM font) {
  SendMessageW(control, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  return TRUE;
}

// The system's UI font at the window's resolution.
void UseFont(HWND window, WindowState& state, int dpi) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HDC screen = GetDC(nullptr);
  const int system_dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // The system's font is sized for the system's resolution and is scaled to the window's. Example:
  // height -12 at a system 96 dpi, with the window at 144 dpi, gives MulDiv(-12, 144, 96) = -18.
  metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, dpi, system_dpi);
  HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW text_metrics = {};
  GetTextMetricsW(dc, &text_metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  // The character size, measured with the new font selected, is what Layout later reads; it is
  // held at 1 or more even if measuring leaves zeros.
  state.char_width = std::max(1, static_cast<int>(text_metrics.tmAveCharWidth));
  state.char_height = std::max(1, static_cast<int>(text_metrics.tmHeight));
  // Every control gets the new font before the old one is deleted, so no control is left with a
  // deleted font; the state owns the one in use.
  EnumChildWindows(window, SetFont, reinterpret_cast<LPARAM>(font));
  if (state.font) DeleteObject(state.font);
  state.font = font;
}

// What the tab control keeps around its inner area (its tab row, its
// borders), asked of the control itself for the place it is given.
Inset TabInset(HWND window, Rect tabs) {
  // With FALSE, TCM_ADJUSTRECT shrinks the rectangle to the display area, and each side's
  // difference is the inset. Example: tabs at 10, 50, 400 x 300 coming back as 14, 72, 406, 346
  // give 4, 22, 4, 4.
  RECT area = {tabs.x, tabs.y, tabs.x + tabs.width, tabs.y + tabs.height};
  SendMessageW(Item(window, control::kTabs), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  return {area.left - tabs.x, area.top - tabs.y, tabs.x + tabs.width - area.right, tabs.y + tabs.height - area.bottom};
}

// Every control from the client area's size.
void Layout(HWND window, const WindowState& state) {
  RECT client;
  GetClientRect(window, &client);
  const Size size{client.right, client.bottom};
  const FontMetrics font{state.char_width, state.char_height};
  // The inset is asked of the tab control for the place it is about to get, before anything moves,
  // because its tab row grows with the current font.
  const Inset inset = TabInset(window, TabsRect(size, font));
  for (const PlacedControl& placed : LayOutWindow(size, font, inset)) {
    const Rect& r = placed.rect;
    MoveWindow(Item(window, placed.id), r.x, r.y, std::max(0, r.width), std::max(0, r.height), TRUE);
  }
}

// The controls are made in the order the Tab key visits them.
void CreateControls(HWND window, WindowState& state) {
  AddLabel(window, control::kFolderLabel, texts::kFolderLabel);
  AddControl(window, L"EDIT", "", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, control::kFolderBox, WS_EX_CLIENTEDGE);
  AddButton(window, control::kBrowseFolder, WS_VISIBLE);
  AddButton(window, control::kLoadFolder, WS_VISIBLE);
  AddLabel(window, control::kSettingsLabel, texts::kSettingsLabel);
  AddControl(window, L"EDIT", "", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, control::kSettingsBox, WS_EX_CLIENTEDGE);
  AddButton(window, control::kBrowseSettings, WS_VISIBLE);
  ShowWindow(Item(window, control::kFolderLabel), SW_SHOW);
  ShowWindow(Item(window, control::kSettingsLabel), SW_SHOW);
  AddControl(window, L"STATIC", texts::kNoFolderYet, WS_VISIBLE | SS_NOPREFIX, control::kMessage);
  HWND tabs = AddControl(window, WC_TABCONTROLW, "", WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, control::kTabs);
  // Tab items go in by their tab number, because OnNotify passes the selected index straight to
  // ShowTab.
  for (int i = 0; i < 3; ++i) {
    std::wstring name = Sentence(texts::kTabNames[i]);
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = name.data();
    SendMessageW(tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  // The state owns this list of two small icons, information then warning, and WM_DESTROY destroys
  // it.
  state.icons =
      ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), ILC_COLOR32 | ILC_MASK, 2, 0);
  ImageList_AddIcon(state.icons, LoadIconA(nullptr, IDI_INFORMATION));
  ImageList_AddIcon(state.icons, LoadIconA(nullptr, IDI_WARNING));
  // Each tab's controls are made after the tab control, so Tab reaches them after it.
  CreateLastLookupTab(window, state);
  CreateDataFilesTab(window, state);
  CreatePageTab(window, state);
  // The tabs lie under the controls they hold, so they never paint over them.
  SetWindowPos(tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Without a loaded folder there is nothing to check, so Recheck and a newly picked settings file
// do nothing.
void RecheckDataFiles(HWND window, WindowState& state) {
  if (!state.work_dir.empty()) FillDataFiles(window, state);
}

// What Enter does where the focus is.
void PressEnter(HWND window, WindowState& state) {
  // Reached as IDOK, which IsDialogMessageW sends for Enter; the focused control's id picks the
  // action, and Enter anywhere else does nothing.
  switch (GetDlgCtrlID(GetFocus())) {
    case control::kFolderBox:
      LoadFolder(window, state, TextOf(Item(window, control::kFolderBox)));
      break;
    case control::kSettingsBox:
      RecheckDataFiles(window, state);
      break;
    case control::kReadingBox:
      AddReadingOfSelected(window, state);
      break;
    case control::kQuestionBox:
    case control::kQuestionBox2:
      Ask(window, state);
      break;
    case control::kPageBox:
    case control::kIsbnBox:
      ShowPage(window, state);
      break;
    case control::kLogList:
      OpenKeptPage(window, state);
      break;
    default:
      break;
  }
}

void OnCommand(HWND window, WindowState& state, int id, int code) {
  switch (id) {
    case IDOK:
      PressEnter(window, state);
      break;
    // Esc arrives as IDCANCEL; WM_CLOSE goes to DefWindowProc, which destroys the window, and
    // WM_DESTROY then ends the message loop.
    case IDCANCEL:
      PostMessageW(window, WM_CLOSE, 0, 0);
      break;
    case control::kBrowseFolder: {
      const std::wstring folder = PickFolder(window);
      if (!folder.empty()) LoadFolder(window, state, folder);
      break;
    }
    case control::kLoadFolder:
      LoadFolder(window, state, TextOf(Item(window, control::kFolderBox)));
      break;
    case control::kBrowseSettings: {
      const std::wstring file = PickFile(window, FilterOf(texts::kSettingsFiles), texts::kPickSettingsTitle);
      if (!file.empty()) {
        SetWindowTextW(Item(window, control::kSettingsBox), file.c_str());
        RecheckDataFiles(window, state);
      }
      break;
    }
    case control::kAddReading:
      AddReadingOfSelected(window, state);
      break;
    case control::kRecheck:
      RecheckDataFiles(window, state);
      break;
    case control::kOpenNotepad:
      OpenInNotepad(window, state);
      break;
    case control::kAsk:
      Ask(window, state);
      break;
    // Of the drop-down's notifications only a change of selection matters.
    case control::kQuestionKind:
      if (code == CBN_SELCHANGE) ShowQuestionBoxes(window);
      break;
    case control::kBrowsePage: {
      const std::wstring page = PickFile(window, FilterOf(texts::kPageFiles), texts::kPickPageTitle);
      if (!page.empty()) OpenPage(window, state, page, TextOf(Item(window, control::kIsbnBox)));
      break;
    }
    case control::kShowPage:
      ShowPage(window, state);
      break;
    default:
      break;
  }
}

// Each branch reads the header as the structure that its notification code comes with; every
// notification gets 0 back.
LRESULT OnNotify(HWND window, WindowState& state, const NMHDR& header) {
  const int id = static_cast<int>(header.idFrom);
  if (id == control::kTabs && header.code == TCN_SELCHANGE) {
    ShowTab(window, static_cast<int>(SendMessageW(header.hwndFrom, TCM_GETCURSEL, 0, 0)));
  } else if (header.code == LVN_KEYDOWN) {
    PressListKey(window, header.hwndFrom, reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
  } else if (header.code == LVN_ITEMCHANGED) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    // LVN_ITEMCHANGED also comes for deselection and focus changes; only a row becoming selected
    // updates the key form or the neighbours.
    if ((change.uNewState & LVIS_SELECTED) != 0) {
      if (id == control::kNamesList) ShowNameKey(window, state);
      if (id == control::kFindingsList) ShowNeighbours(window, state);
    }
  } else if (header.code == NM_DBLCLK && id == control::kLogList) {
    OpenKeptPage(window, state);
  } else if (header.code == LVN_COLUMNCLICK && id == control::kFindingsList) {
    SortFindings(window, state, reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
  }
  return 0;
}

// A folder dropped on the window is loaded; anything else is shown as a page.
void OnDrop(HWND window, WindowState& state, HDROP drop) {
  // Only the first dropped file is used. The first call gives its length without the terminator;
  // the buffer gets room for it, and the resize drops it again.
  const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
  std::wstring path(length + 1, L'\0');
  DragQueryFileW(drop, 0, path.data(), length + 1);
  path.resize(length);
  // The drop handle is released as soon as the name is read, before any loading starts.
  DragFinish(drop);
  if (path.empty()) return;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A path whose attributes cannot be read is not taken as a folder, so OpenPage gets it and tells
  // what it cannot open.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    LoadFolder(window, state, path);
  } else {
    OpenPage(window, state, path, TextOf(Item(window, control::kIsbnBox)));
  }
}

// The window's state from WM_NCCREATE to WM_DESTROY; none before and after.
WindowState* StateOf(HWND window) { return reinterpret_cast<WindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

LRESULT HandleStateMessage(HWND window, WindowState& state, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      // The font is chosen twice. The first call makes the character size known while the controls
      // are made. The second gives the font to those controls, since EnumChildWindows reaches only
      // existing children, and deletes the first font.
      UseFont(window, state, GetDpiForWindow(window));
      CreateControls(window, state);
      UseFont(window, state, GetDpiForWindow(window));
      DragAcceptFiles(window, TRUE);
      ShowTab(window, kLastLookupTab);
      return 0;
    case WM_SIZE:
      Layout(window, state);
      return 0;
    case WM_DPICHANGED: {
      // HIWORD of wParam is the new resolution. The font changes first, so any WM_SIZE that
      // SetWindowPos sends lays out with the new character size. Layout runs again in case the
      // size stayed the same.
      UseFont(window, state, HIWORD(wparam));
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      Layout(window, state);
      return 0;
    }
    case WM_COMMAND:
      OnCommand(window, state, LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(window, state, *reinterpret_cast<const NMHDR*>(lparam));
    case WM_DROPFILES:
      OnDrop(window, state, reinterpret_cast<HDROP>(wparam));
      return 0;
    // The folder and page texts are read only during the call, which is why these messages are
    // sent, not posted.
    case kSetFolderMessage:
      LoadFolder(window, state, reinterpret_cast<const wchar_t*>(lparam));
      return 0;
    case kOpenPageMessage:
      OpenPage(window, state, reinterpret_cast<const wchar_t*>(lparam), TextOf(Item(window, control::kIsbnBox)));
      return 0;
    case kShowTabMessage:
      ShowTab(window, static_cast<int>(wparam));
      return 0;
    case WM_DESTROY:
      // The state is freed and the pointer cleared, so StateOf returns null for later messages and
      // they get default handling. PostQuitMessage ends RunToolWindow's loop with code 0.
      if (state.font) DeleteObject(state.font);
      if (state.icons) ImageList_Destroy(state.icons);
      delete &state;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    // lpCreateParams points to the caller's options, which live only during CreateToolWindow, so
    // they are copied; the message then falls through to DefWindowProc so creation continues.
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    auto* state = new WindowState;
    state->options = *static_cast<const ToolOptions*>(create->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  } else if (message == WM_GETMINMAXINFO) {
    // WM_GETMINMAXINFO comes before WM_NCCREATE, while there is no state yet, so the smallest size
    // is worked out here from the window's resolution alone.
    auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
    const Size smallest = ScaledForDpi(kSmallestWindow, static_cast<int>(GetDpiForWindow(window)));
    limits->ptMinTrackSize = {smallest.width, smallest.height};
    return 0;
  } else if (WindowState* state = StateOf(window)) {
    return HandleStateMessage(window, *state, message, wparam, lparam);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// The opening size grows with the resolution the window opens at, as its
// font does, but never beyond the screen's work area.
void OpenAtResolution(HWND window) {
  // Only the size changes, and the position CreateWindowExW chose stays. If the monitor cannot be
  // read, the unscaled opening size is kept.
  const Size size = ScaledForDpi(kOpeningWindow, static_cast<int>(GetDpiForWindow(window)));
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT& work = monitor.rcWork;
  SetWindowPos(window, nullptr, 0, 0, std::min<int>(size.width, work.right - work.left),
               std::min<int>(size.height, work.bottom - work.top), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// What the window says when an action could not finish, made before the
// window is: memory may have run out by the time it is said.
struct FailureTexts {
  // These are built at the first call to Failures, which CreateToolWindow makes before the window
  // exists, so telling a failure needs no new strings.
  std::wstring caption = Sentence(texts::kProgramName);
  std::wstring out_of_memory = Sentence(texts::kOutOfMemory);
  std::wstring too_large = Sentence(texts::kTooLarge);
  std::wstring unexpected = Sentence(texts::kUnexpected);
};

const FailureTexts& Failures() {
  static const FailureTexts failures;
  return failures;
}

// No exception may leave a window procedure; what an action could not
// finish (a file too large for memory, say) is told, and the window stays.
LRESULT CALLBACK ToolWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Catch order matters: bad_alloc and length_error get their own sentences, and std::exception,
  // which both derive from, must come last. After the message box the message returns 0.
  const FailureTexts& failures = Failures();
  const wchar_t* told = nullptr;
  try {
    return HandleMessage(window, message, wparam, lparam);
  } catch (const std::bad_alloc&) {
    told = failures.out_of_memory.c_str();
  } catch (const std::length_error&) {
    told = failures.too_large.c_str();
  } catch (const std::exception&) {
    told = failures.unexpected.c_str();
  }
  MessageBoxW(window, told, failures.caption.c_str(), MB_OK | MB_ICONWARNING);
  return 0;
}

}  // namespace

HWND CreateToolWindow(HINSTANCE instance, const ToolOptions& options, int show) {
  Failures();
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = ToolWindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  window_class.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kToolWindowClass;
  // A second call, as when the window is made again, finds the class already registered, and
  // creation uses the existing class.
  RegisterClassExW(&window_class);
  // The options reach WM_NCCREATE through the creation parameter; the const_cast only fits its
  // void pointer, and they are copied there, not changed.
  HWND window = CreateWindowExW(WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES, kToolWindowClass,
                                Sentence(texts::kTitle).c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                kOpeningWindow.width, kOpeningWindow.height, nullptr, nullptr, instance,
                                const_cast<ToolOptions*>(&options));
  if (!window) return nullptr;
  OpenAtResolution(window);
  ShowWindow(window, show);
  // A folder from the command line wins over the remembered one; nothing is loaded when both are
  // empty.
  const std::wstring folder =
      options.work_dir.empty() ? RememberedFolder(options.memory_file) : options.work_dir;
  if (!folder.empty()) LoadFolder(window, *StateOf(window), folder);
  if (!options.page.empty()) OpenPage(window, *StateOf(window), options.page, L"");
  return window;
}

int RunToolWindow(HWND window) {
  MSG message;
  // GetMessageW returns 0 for WM_QUIT and -1 on failure; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // IsDialogMessageW moves the focus with Tab and turns Enter and Esc into IDOK and IDCANCEL; a
    // message it handled is not dispatched again.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // After WM_QUIT, wParam holds PostQuitMessage's code, which is 0 here.
  return static_cast<int>(message.wParam);
}

}  // namespace bk::tool
