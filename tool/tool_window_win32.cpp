#include "tool/tool_window.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "check-data/check_work_dir.h"
#include "check-data/queries.h"
#include "platform/files.h"
#include "record/record_defaults.h"
#include "record/site.h"
#include "record/work_files.h"
#include "runlog/log_reader.h"
#include "tool/add_reading.h"
#include "tool/finding_items.h"
#include "tool/list_view_win32.h"
#include "tool/page_view.h"
#include "tool/remembered_folder_win32.h"
#include "tool/system_reason.h"
#include "tool/wide_text_win32.h"

namespace bk::tool {
namespace {

// The window's words.
constexpr wchar_t kTitle[] = L"booklookup 確認ツール";
constexpr wchar_t kFolderLabel[] = L"作業フォルダー(&F):";
constexpr wchar_t kSettingsLabel[] = L"Setting.ini（省略可）(&T):";
constexpr wchar_t kTabNames[][16] = {L"前回の検索", L"データファイル", L"ページ"};
constexpr wchar_t kNoLog[] =
    L"この作業フォルダーでは、まだ検索していません（booklookup-log.txt がありません）。"
    L"kuraloq でこのプラグインを使って検索すると、ここに結果が出ます。";
constexpr wchar_t kLogTooLarge[] =
    L"booklookup-log.txt が大きすぎて、メモリが足りず表示できません。"
    L"メモ帳で開いて読むか、もう一度検索してログを作り直してください。";
constexpr wchar_t kNoFolderYet[] = L"作業フォルダーを選んでください（「参照」を押すか、フォルダーをこの窓に落とします）。";
constexpr wchar_t kPickName[] = L"読みのない名前を選ぶと、ここにキーの形が出ます。";
constexpr wchar_t kPickFinding[] = L"一覧の行を選ぶと、ファイルのその行と前後の行がここに出ます。";
constexpr wchar_t kQuestionKinds[][24] = {L"名前（--author）", L"出版社とレーベル（--label）", L"コード（--publisher）"};

// The controls' texts, with their keyboard accelerators.
struct ControlText {
  int id;
  const wchar_t* text;
};
constexpr ControlText kButtons[] = {
    {control::kBrowseFolder, L"参照(&B)..."},         {control::kLoadFolder, L"読み込む(&L)"},
    {control::kBrowseSettings, L"参照(&E)..."},       {control::kAddReading, L"AuthDB.dat に追加(&A)"},
    {control::kRecheck, L"もう一度調べる(&R)"},       {control::kOpenNotepad, L"メモ帳で開く(&N)"},
    {control::kAsk, L"引く(&Q)"},                     {control::kBrowsePage, L"開く(&O)..."},
    {control::kShowPage, L"表示(&S)"},
};

struct State {
  ToolOptions options;
  HFONT font = nullptr;
  int char_width = 7;
  int char_height = 14;
  int tab = kLastLookupTab;
  std::wstring work_dir;    // as typed, with its trailing separator; empty until one is loaded
  std::string work_dir_ansi;
  std::string author_backup;  // the backup this window made of the folder's AuthDB.dat; empty until one is
  LogReading log;
  check::WorkDirCheck check;
  std::vector<FindingItem> findings;
  HIMAGELIST icons = nullptr;
};

State& StateOf(HWND window) { return *reinterpret_cast<State*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }
HWND Item(HWND window, int id) { return GetDlgItem(window, id); }

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Multi-line texts in an edit box need CR LF.
std::wstring WithCrLf(const std::wstring& text) {
  std::wstring out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
    out += text[i];
  }
  return out;
}

void SetText(HWND window, int id, const std::wstring& text) { SetWindowTextW(Item(window, id), WithCrLf(text).c_str()); }

void Tell(HWND window, const std::wstring& message) { SetText(window, control::kMessage, message); }

HWND AddControl(HWND window, const wchar_t* window_class, const wchar_t* text, DWORD style, int id,
                DWORD ex_style = 0) {
  return CreateWindowExW(ex_style, window_class, text, WS_CHILD | style, 0, 0, 10, 10, window,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// Which tab a control belongs to; -1 for those above the tabs.
int TabOf(int id) {
  if (id >= control::kLogHeader && id <= control::kAddResult) return kLastLookupTab;
  if (id >= control::kFilesSummary && id <= control::kAnswer) return kDataFilesTab;
  if (id >= control::kPageLabel) return kPageTab;
  return -1;
}

BOOL CALLBACK ShowForTab(HWND control, LPARAM lparam) {
  const int tab = TabOf(GetDlgCtrlID(control));
  if (tab >= 0) ShowWindow(control, tab == static_cast<int>(lparam) ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void ShowTab(HWND window, int tab) {
  StateOf(window).tab = tab;
  SendMessageW(Item(window, control::kTabs), TCM_SETCURSEL, tab, 0);
  EnumChildWindows(window, ShowForTab, tab);
}

BOOL CALLBACK SetFont(HWND control, LPARAM font) {
  SendMessageW(control, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  return TRUE;
}

// The system's UI font at the window's resolution.
void UseFont(HWND window, int dpi) {
  State& state = StateOf(window);
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HDC screen = GetDC(nullptr);
  const int system_dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, dpi, system_dpi);
  HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW text_metrics = {};
  GetTextMetricsW(dc, &text_metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  state.char_width = std::max(1, static_cast<int>(text_metrics.tmAveCharWidth));
  state.char_height = std::max(1, static_cast<int>(text_metrics.tmHeight));
  EnumChildWindows(window, SetFont, reinterpret_cast<LPARAM>(font));
  if (state.font) DeleteObject(state.font);
  state.font = font;
}

void Place(HWND window, int id, int x, int y, int width, int height) {
  MoveWindow(Item(window, id), x, y, std::max(0, width), std::max(0, height), TRUE);
}

// Every control from the client area's size: the lists take what is left.
void Layout(HWND window) {
  const State& state = StateOf(window);
  RECT client;
  GetClientRect(window, &client);
  const int m = state.char_height / 2;
  const int row = state.char_height + 10;
  const int button = state.char_width * 16;
  const int label = state.char_width * 30;
  const int w = client.right - 2 * m;
  int y = m;
  Place(window, control::kFolderLabel, m, y + 4, label, row);
  Place(window, control::kFolderBox, m + label, y, w - label - 2 * (button + m), row);
  Place(window, control::kBrowseFolder, client.right - 2 * button - 2 * m, y, button, row);
  Place(window, control::kLoadFolder, client.right - button - m, y, button, row);
  y += row + m / 2;
  Place(window, control::kSettingsLabel, m, y + 4, label, row);
  Place(window, control::kSettingsBox, m + label, y, w - label - button - m, row);
  Place(window, control::kBrowseSettings, client.right - button - m, y, button, row);
  y += row + m / 2;
  Place(window, control::kMessage, m, y, w, 2 * state.char_height);
  y += 2 * state.char_height + m / 2;
  Place(window, control::kTabs, m, y, w, client.bottom - y - m);
  RECT area = {m, y, m + w, client.bottom - m};
  SendMessageW(Item(window, control::kTabs), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  const int x = area.left + m / 2, top = area.top + m / 2;
  const int aw = area.right - area.left - m, ah = area.bottom - area.top - m;
  const int bottom = top + ah;

  // 前回の検索: the header, the codes, then the names beside the reading box.
  int t = top;
  Place(window, control::kLogHeader, x, t, aw, 3 * state.char_height);
  t += 3 * state.char_height + m / 2;
  const int names_height = std::max(6 * row, ah / 3);
  Place(window, control::kLogList, x, t, aw, bottom - names_height - t - m / 2);
  const int nt = bottom - names_height;
  Place(window, control::kNamesList, x, nt, aw / 2 - m / 2, names_height);
  const int rx = x + aw / 2 + m / 2, rw = aw - aw / 2 - m / 2;
  Place(window, control::kKeyForm, rx, nt, rw, 3 * state.char_height);
  Place(window, control::kReadingLabel, rx, nt + 3 * state.char_height + m, state.char_width * 10, row);
  Place(window, control::kReadingBox, rx + state.char_width * 10, nt + 3 * state.char_height + m,
        rw - state.char_width * 10, row);
  Place(window, control::kAddReading, rx, nt + 3 * state.char_height + row + 2 * m, button * 3 / 2, row);
  Place(window, control::kAddResult, rx, nt + 3 * state.char_height + 2 * row + 3 * m, rw,
        bottom - (nt + 3 * state.char_height + 2 * row + 3 * m));

  // データファイル: the summary, the findings, the line's neighbours, the question.
  t = top;
  Place(window, control::kFilesSummary, x, t, aw, 6 * state.char_height);
  t += 6 * state.char_height + m / 2;
  const int question_height = row + m / 2 + 5 * state.char_height;
  const int neighbours_height = 5 * state.char_height + 6;
  const int findings_bottom = bottom - question_height - neighbours_height - m;
  Place(window, control::kFindingsList, x, t, aw, findings_bottom - t);
  t = findings_bottom + m / 2;
  Place(window, control::kNeighbours, x, t, aw - button - m, neighbours_height);
  Place(window, control::kRecheck, x + aw - button, t, button, row);
  Place(window, control::kOpenNotepad, x + aw - button, t + row + m / 2, button, row);
  t += neighbours_height + m / 2;
  const int kind = state.char_width * 30;
  Place(window, control::kQuestionKind, x, t, kind, row * 6);
  const int boxes = aw - kind - button - 3 * m;
  Place(window, control::kQuestionBox, x + kind + m, t, boxes / 2, row);
  Place(window, control::kQuestionBox2, x + kind + m + boxes / 2 + m, t, boxes - boxes / 2, row);
  Place(window, control::kAsk, x + aw - button, t, button, row);
  t += row + m / 2;
  Place(window, control::kAnswer, x, t, aw, bottom - t);

  // ページ: the page and its code, the warnings, the fields, the line.
  t = top;
  const int small = state.char_width * 10;
  const int isbn = state.char_width * 18;
  const int page_box = aw - small - button - small - isbn - button - 4 * m;
  Place(window, control::kPageLabel, x, t + 4, small, row);
  Place(window, control::kPageBox, x + small, t, page_box, row);
  Place(window, control::kBrowsePage, x + small + page_box + m, t, button, row);
  Place(window, control::kIsbnLabel, x + small + page_box + button + 2 * m, t + 4, small, row);
  Place(window, control::kIsbnBox, x + 2 * small + page_box + button + 2 * m, t, isbn, row);
  Place(window, control::kShowPage, x + aw - button, t, button, row);
  t += row + m / 2;
  Place(window, control::kPageWarnings, x, t, aw, 3 * state.char_height);
  t += 3 * state.char_height + m / 2;
  Place(window, control::kFieldsList, x, t, aw, bottom - t - 2 * row - m);
  Place(window, control::kResultLabel, x, bottom - 2 * row, aw, row);
  Place(window, control::kResultLine, x, bottom - row, aw, row);
}

// ---- 前回の検索 ----

std::wstring LogHeader(const LogReading& log) {
  std::wstring text = L"日時: " + FromAnsi(log.date) + L"　入力の行数: " + FromAnsi(log.input_lines) +
                      L"　結果の行数: " + FromAnsi(log.result_lines) + L"\n終わり方: " + FromAnsi(log.ending);
  for (const std::string& problem : log.problems) text += L"\n" + FromAnsi(problem);
  return text;
}

// The log's rows in the two lists.
void ListLog(HWND window) {
  const State& state = StateOf(window);
  HWND codes = Item(window, control::kLogList);
  HWND names = Item(window, control::kNamesList);
  for (std::size_t i = 0; i < state.log.codes.size(); ++i) {
    const LoggedCode code = state.log.codes[i];
    AddListRow(codes, {FromAnsi(code.position), FromAnsi(code.code), FromAnsi(code.outcome), FromAnsi(code.detail)},
               static_cast<LPARAM>(i), code.is_book ? 0 : 1);
  }
  for (std::size_t i = 0; i < state.log.names.size(); ++i) {
    const LoggedName name = state.log.names[i];
    AddListRow(names, {FromAnsi(name.name), FromAnsi(name.key_form)}, static_cast<LPARAM>(i));
  }
}

void ClearLog(HWND window) {
  SendMessageW(Item(window, control::kLogList), LVM_DELETEALLITEMS, 0, 0);
  SendMessageW(Item(window, control::kNamesList), LVM_DELETEALLITEMS, 0, 0);
  StateOf(window).log = {};
}

void TellLogTooLarge(HWND window) {
  ClearLog(window);
  SetText(window, control::kLogHeader, kLogTooLarge);
}

// A log too large for the window's memory (or for one string of the 32-bit
// window) is told, and the window goes on: no exception may leave the window
// procedure.
void FillLog(HWND window) {
  State& state = StateOf(window);
  ClearLog(window);
  SetText(window, control::kKeyForm, kPickName);
  const std::string path = state.work_dir_ansi + std::string(kRunLogFile);
  if (!platform::FileExists(path)) {
    SetText(window, control::kLogHeader, kNoLog);
    return;
  }
  try {
    state.log = ReadRunLogText(platform::ReadWholeFile(path));
    SetText(window, control::kLogHeader, LogHeader(state.log));
    ListLog(window);
  } catch (const platform::FileError& e) {
    SetText(window, control::kLogHeader, L"booklookup-log.txt を読めません。" + FromUtf8(JapaneseReasonOf(e.reason())));
  } catch (const std::bad_alloc&) {
    TellLogTooLarge(window);
  } catch (const std::length_error&) {
    TellLogTooLarge(window);
  }
}

int SelectedRow(HWND list) {
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ShowNameKey(HWND window) {
  const State& state = StateOf(window);
  const int row = SelectedRow(Item(window, control::kNamesList));
  if (row < 0 || static_cast<std::size_t>(row) >= state.log.names.size()) return;
  const LoggedName name = state.log.names[static_cast<std::size_t>(row)];
  SetText(window, control::kKeyForm,
          L"名前: " + FromAnsi(name.name) + L"\nキーの形: " + FromAnsi(name.key_form) +
              L"\nAuthDB.dat に足す行: " + FromAnsi(name.line_start) + L"（読み）||");
}

// ---- データファイル ----

std::wstring LineNumber(std::size_t line) { return line == 0 ? L"" : std::to_wstring(line); }

void FillDataFiles(HWND window) {
  State& state = StateOf(window);
  check::CheckOptions options;
  const std::wstring settings = TextOf(Item(window, control::kSettingsBox));
  if (!settings.empty()) options.settings = ToAnsi(settings);
  state.check = check::CheckWorkDirFiles(state.work_dir_ansi, options);
  state.findings = FindingItems(state.check, options.all_notes);
  SetText(window, control::kFilesSummary,
          FromAnsi(FindingsSummary(state.work_dir_ansi, state.check, options.all_notes)));
  HWND list = Item(window, control::kFindingsList);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t i = 0; i < state.findings.size(); ++i) {
    const FindingItem& f = state.findings[i];
    AddListRow(list, {FromAnsi(f.file), LineNumber(f.line), FromAnsi(f.kind), FromAnsi(f.message)},
               static_cast<LPARAM>(i), f.kind.empty() ? 0 : 1);
  }
  SetText(window, control::kNeighbours, kPickFinding);
}

// The file a finding belongs to, as a path.
std::string PathOfFile(HWND window, const std::string& file) {
  const State& state = StateOf(window);
  if (file == kSettingsFile) return ToAnsi(TextOf(Item(window, control::kSettingsBox)));
  return state.work_dir_ansi + file;
}

const FindingItem* SelectedFinding(HWND window) {
  const State& state = StateOf(window);
  HWND list = Item(window, control::kFindingsList);
  const int row = SelectedRow(list);
  if (row < 0) return nullptr;
  LVITEMW item = {};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  const auto index = static_cast<std::size_t>(item.lParam);
  return index < state.findings.size() ? &state.findings[index] : nullptr;
}

// The finding's line with two lines on either side, numbered.
void ShowNeighbours(HWND window) {
  const FindingItem* finding = SelectedFinding(window);
  if (!finding) return;
  if (finding->line == 0) {
    SetText(window, control::kNeighbours, FromAnsi(finding->file) + L" のファイル全体についての項目です。\n\n" +
                                              FromAnsi(finding->kind) + L" " + FromAnsi(finding->message));
    return;
  }
  std::string bytes;
  try {
    bytes = platform::ReadWholeFile(PathOfFile(window, finding->file));
  } catch (const platform::FileError& e) {
    SetText(window, control::kNeighbours,
            FromAnsi(finding->file) + L" を読めません。" + FromUtf8(JapaneseReasonOf(e.reason())));
    return;
  }
  // The whole message first: the list's column cuts it short.
  std::wstring shown = FromAnsi(finding->kind) + (finding->kind.empty() ? L"" : L" ") + std::to_wstring(finding->line) +
                       L"行目: " + FromAnsi(finding->message) + L"\r\n\r\n";
  std::size_t number = 1, start = 0;
  while (start <= bytes.size() && number <= finding->line + 2) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    if (number + 2 >= finding->line) {
      shown += (number == finding->line ? L"→ " : L"　 ") + std::to_wstring(number) + L": " +
               FromAnsi(bytes.substr(start, end - start)) + L"\r\n";
    }
    if (end == bytes.size()) break;
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    ++number;
  }
  SetWindowTextW(Item(window, control::kNeighbours), shown.c_str());
}

void OpenInNotepad(HWND window) {
  const FindingItem* finding = SelectedFinding(window);
  if (!finding) {
    Tell(window, L"メモ帳で開くファイルの行を一覧で選んでください。");
    return;
  }
  const std::wstring path = L"\"" + FromAnsi(PathOfFile(window, finding->file)) + L"\"";
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(window, L"open", L"notepad.exe", path.c_str(), nullptr, SW_SHOWNORMAL));
  if (result <= 32) Tell(window, L"メモ帳を起動できませんでした。" + FromUtf8(JapaneseSystemReason(GetLastError())));
}

// Sorting by file, then line (or by line, then file); other columns restore
// check-data's order.
struct SortOrder {
  const std::vector<FindingItem>* findings;
  int column;
};

int CALLBACK CompareFindings(LPARAM a, LPARAM b, LPARAM order_param) {
  const auto& order = *reinterpret_cast<const SortOrder*>(order_param);
  const FindingItem& x = (*order.findings)[static_cast<std::size_t>(a)];
  const FindingItem& y = (*order.findings)[static_cast<std::size_t>(b)];
  if (order.column == 0 && x.file != y.file) return x.file < y.file ? -1 : 1;
  if (order.column <= 1 && x.line != y.line) return x.line < y.line ? -1 : 1;
  if (order.column == 1 && x.file != y.file) return x.file < y.file ? -1 : 1;
  return a < b ? -1 : (a > b ? 1 : 0);
}

void SortFindings(HWND window, int column) {
  const SortOrder order{&StateOf(window).findings, column};
  SendMessageW(Item(window, control::kFindingsList), LVM_SORTITEMS, reinterpret_cast<WPARAM>(&order),
               reinterpret_cast<LPARAM>(CompareFindings));
}

void Ask(HWND window) {
  const State& state = StateOf(window);
  const int kind = static_cast<int>(SendMessageW(Item(window, control::kQuestionKind), CB_GETCURSEL, 0, 0));
  const std::string first = ToAnsi(TextOf(Item(window, control::kQuestionBox)));
  const std::string second = ToAnsi(TextOf(Item(window, control::kQuestionBox2)));
  const check::Outcome answer = kind == kAskLabel  ? check::AskLabel(state.work_dir_ansi, first, second)
                                : kind == kAskCode ? check::AskPublisher(state.work_dir_ansi, first)
                                                   : check::AskAuthor(state.work_dir_ansi, first);
  SetText(window, control::kAnswer, FromAnsi(answer.text));
}

void ShowQuestionBoxes(HWND window) {
  const int kind = static_cast<int>(SendMessageW(Item(window, control::kQuestionKind), CB_GETCURSEL, 0, 0));
  EnableWindow(Item(window, control::kQuestionBox2), kind == kAskLabel);
}

// ---- 前回の検索: adding a reading ----

void AddReadingOfSelected(HWND window) {
  State& state = StateOf(window);
  const int row = SelectedRow(Item(window, control::kNamesList));
  if (row < 0 || static_cast<std::size_t>(row) >= state.log.names.size()) {
    SetText(window, control::kAddResult, L"読みを足す名前を、左の一覧で選んでください。");
    return;
  }
  const LoggedName logged = state.log.names[static_cast<std::size_t>(row)];
  bool lost = false;
  const std::string reading = ToAnsi(TextOf(Item(window, control::kReadingBox)), &lost);
  if (lost) {
    SetText(window, control::kAddResult,
            L"読みに Shift_JIS（コードページ 932）で書けない文字があります。その文字を書き換えてください。");
    return;
  }
  const AddedReading added = AddReading(state.work_dir_ansi, logged.key_form, logged.name, reading, state.author_backup);
  if (!added.refusal.empty()) {
    SetText(window, control::kAddResult, FromAnsi(added.refusal));
    return;
  }
  if (!added.backup.empty()) state.author_backup = added.backup;
  std::wstring told = L"AuthDB.dat に「" + FromAnsi(added.line) + L"」を足しました";
  if (added.TakesEffect(reading)) {
    told += L"。次の検索では、この名前に読み「" + FromAnsi(reading) + L"」が記録されます。";
  } else if (added.checked) {
    told += L"が、次の検索でもこの名前は名前「" + FromAnsi(added.next.name) + L"」、読み「" +
            FromAnsi(added.next.reading) + L"」と記録されます。「データファイル」のタブで AuthDB.dat の行を確かめてください。";
  } else {
    told += L"。ただ、足した後のファイルを読み直せなかったので、次の検索で使われるかは確かめられませんでした。";
  }
  told += added.backup.empty() ? L"AuthDB.dat がなかったので、新しく作りました。"
                               : L"この画面で足す前のファイルは " + FromAnsi(added.backup) + L" に控えてあります。";
  SetText(window, control::kAddResult, told);
  SetWindowTextW(Item(window, control::kReadingBox), L"");
  // The data files' tab shows the line taking effect, and the name's answer.
  FillDataFiles(window);
  SendMessageW(Item(window, control::kQuestionKind), CB_SETCURSEL, kAskName, 0);
  ShowQuestionBoxes(window);
  SetWindowTextW(Item(window, control::kQuestionBox), FromAnsi(logged.key_form).c_str());
  SetWindowTextW(Item(window, control::kQuestionBox2), L"");
  Ask(window);
}

// ---- ページ ----

std::wstring FieldName(const FieldRow& row) {
  return *row.japanese ? FromUtf8(row.japanese) + L"（" + FromUtf8(row.name) + L"）" : FromUtf8(row.name);
}

void ShowPage(HWND window) {
  State& state = StateOf(window);
  HWND list = Item(window, control::kFieldsList);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  SetText(window, control::kResultLine, L"");
  const std::wstring page = TextOf(Item(window, control::kPageBox));
  if (page.empty()) {
    SetText(window, control::kPageWarnings, L"保存したページを「開く」で選ぶか、この窓に落としてください。");
    return;
  }
  // The system's own reason when the page cannot be opened.
  HANDLE file = CreateFileW(page.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    SetText(window, control::kPageWarnings,
            L"ページ「" + page + L"」を開けません。" + FromUtf8(JapaneseSystemReason(GetLastError())));
    return;
  }
  CloseHandle(file);
  PageRequest request;
  request.page_path = ToAnsi(page);
  request.work_dir = state.work_dir.empty() ? platform::FolderOf(request.page_path) : state.work_dir_ansi;
  request.image_prefix = site::kImagePrefix;
  request.isbn = ToAnsi(TextOf(Item(window, control::kIsbnBox)));
  const PageView view = ViewPage(request);
  std::wstring warnings;
  if (view.is_folder) warnings = L"「" + page + L"」はフォルダーです。保存したページのファイルを選んでください。";
  if (!view.unreadable.empty()) {
    warnings = L"ページ「" + page + L"」を読めません。" + FromUtf8(JapaneseReasonOf(view.unreadable));
  }
  if (!view.encoding_doubt.empty()) {
    warnings = L"注意: このページは " + FromUtf8(view.encoding_doubt) +
               L"。プラグインはページを Shift_JIS（コードページ 932）としてだけ読みます。下はプラグインがこのページから読み取るものです。";
  }
  if (!view.data_error.empty()) warnings += L"\n辞書か pelto.dat を読めません: " + FromAnsi(view.data_error);
  for (const FieldRow& row : view.fields) {
    AddListRow(list, {std::to_wstring(row.field), FieldName(row), std::to_wstring(row.column), FromAnsi(row.value)});
  }
  if (view.unreadable.empty() && !view.is_folder && view.data_error.empty()) {
    if (view.has_title) {
      SetText(window, control::kResultLine, FromAnsi(view.result_line));
    } else {
      warnings += (warnings.empty() ? L"" : L"\n") +
                  std::wstring(L"このページには書名がないので、プラグインは結果の行を書きません（ログの「書名なし」）。");
    }
  }
  SetText(window, control::kPageWarnings, warnings);
}

void OpenPage(HWND window, const std::wstring& page, const std::wstring& isbn) {
  SetWindowTextW(Item(window, control::kPageBox), page.c_str());
  SetWindowTextW(Item(window, control::kIsbnBox), isbn.c_str());
  ShowTab(window, kPageTab);
  ShowPage(window);
}

// Double-clicking a code whose page was kept opens it on the page tab.
void OpenKeptPage(HWND window) {
  const State& state = StateOf(window);
  const int row = SelectedRow(Item(window, control::kLogList));
  if (row < 0 || static_cast<std::size_t>(row) >= state.log.codes.size()) return;
  const LoggedCode code = state.log.codes[static_cast<std::size_t>(row)];
  if (code.kept_page.empty()) {
    Tell(window, L"この行のページは保存されていません。");
    return;
  }
  OpenPage(window, state.work_dir + FromAnsi(code.kept_page), FromAnsi(code.code));
}

// ---- the folder ----

void LoadFolder(HWND window, std::wstring folder) {
  State& state = StateOf(window);
  SetWindowTextW(Item(window, control::kFolderBox), folder.c_str());
  while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  if (folder.empty()) {
    Tell(window, kNoFolderYet);
    return;
  }
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    Tell(window, L"作業フォルダー「" + folder + L"」を開けません。" + FromUtf8(JapaneseSystemReason(GetLastError())));
    return;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    Tell(window, L"「" + folder + L"」はフォルダーではありません。作業フォルダーを選んでください。");
    return;
  }
  bool lost = false;
  const std::string ansi = ToAnsi(folder, &lost);
  if (lost) {
    Tell(window, L"作業フォルダー「" + folder +
                     L"」の名前に Shift_JIS で書けない文字があり、プラグインはこのフォルダーを使えません。名前を変えてください。");
    return;
  }
  state.work_dir = folder.back() == L'\\' ? folder : folder + L"\\";
  state.work_dir_ansi = ToAnsi(state.work_dir);
  state.author_backup.clear();
  RememberFolder(state.options.memory_file, folder);
  Tell(window, L"");
  FillLog(window);
  FillDataFiles(window);
}

std::wstring PickFolder(HWND window) {
  BROWSEINFOW info = {};
  info.hwndOwner = window;
  info.lpszTitle = L"kuraloq がプラグインに渡す作業フォルダーを選んでください。";
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  LPITEMIDLIST picked = SHBrowseForFolderW(&info);
  if (!picked) return {};
  wchar_t path[MAX_PATH] = {};
  SHGetPathFromIDListW(picked, path);
  CoTaskMemFree(picked);
  return path;
}

std::wstring PickFile(HWND window, const wchar_t* filter, const wchar_t* title) {
  wchar_t path[MAX_PATH] = {};
  OPENFILENAMEW info = {};
  info.lStructSize = sizeof info;
  info.hwndOwner = window;
  info.lpstrFilter = filter;
  info.lpstrFile = path;
  info.nMaxFile = MAX_PATH;
  info.lpstrTitle = title;
  info.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  return GetOpenFileNameW(&info) ? path : L"";
}

// Saves a list as UTF-8 text with a byte-order mark, for Notepad.
void SaveList(HWND window, HWND list) {
  wchar_t path[MAX_PATH] = L"一覧.txt";
  OPENFILENAMEW info = {};
  info.lStructSize = sizeof info;
  info.hwndOwner = window;
  info.lpstrFilter = L"テキスト ファイル (*.txt)\0*.txt\0";
  info.lpstrFile = path;
  info.nMaxFile = MAX_PATH;
  info.lpstrDefExt = L"txt";
  info.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
  if (!GetSaveFileNameW(&info)) return;
  const std::string bytes = "\xEF\xBB\xBF" + ToUtf8(ListText(list, false));
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  const bool saved = file != INVALID_HANDLE_VALUE &&
                     WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                     written == bytes.size();
  const DWORD error = GetLastError();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  Tell(window, saved ? L"一覧を「" + std::wstring(path) + L"」に保存しました。"
                     : L"一覧を保存できませんでした。" + FromUtf8(JapaneseSystemReason(error)));
}

// ---- creating ----

void AddLabel(HWND window, int id, const wchar_t* text) { AddControl(window, L"STATIC", text, SS_LEFT, id); }

void AddButton(HWND window, int id, DWORD visible = 0) {
  for (const ControlText& b : kButtons) {
    if (b.id == id) AddControl(window, L"BUTTON", b.text, visible | WS_TABSTOP | BS_PUSHBUTTON, id);
  }
}

// The controls are made in the order the Tab key visits them.
void CreateControls(HWND window) {
  State& state = StateOf(window);
  AddLabel(window, control::kFolderLabel, kFolderLabel);
  AddControl(window, L"EDIT", L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, control::kFolderBox, WS_EX_CLIENTEDGE);
  AddButton(window, control::kBrowseFolder, WS_VISIBLE);
  AddButton(window, control::kLoadFolder, WS_VISIBLE);
  AddLabel(window, control::kSettingsLabel, kSettingsLabel);
  AddControl(window, L"EDIT", L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, control::kSettingsBox, WS_EX_CLIENTEDGE);
  AddButton(window, control::kBrowseSettings, WS_VISIBLE);
  ShowWindow(Item(window, control::kFolderLabel), SW_SHOW);
  ShowWindow(Item(window, control::kSettingsLabel), SW_SHOW);
  AddControl(window, L"STATIC", kNoFolderYet, WS_VISIBLE | SS_NOPREFIX, control::kMessage);
  HWND tabs = AddControl(window, WC_TABCONTROLW, L"", WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, control::kTabs);
  for (int i = 0; i < 3; ++i) {
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(kTabNames[i]);
    SendMessageW(tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  const int cw = state.char_width;
  // 前回の検索
  AddControl(window, L"STATIC", L"", SS_NOPREFIX, control::kLogHeader);
  HWND codes = CreateListView(window, control::kLogList,
                              {{L"番号", 6}, {L"コード", 16}, {L"結果", 12}, {L"詳細", 80}}, cw);
  state.icons = ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), ILC_COLOR32 | ILC_MASK, 2, 0);
  ImageList_AddIcon(state.icons, LoadIconA(nullptr, IDI_INFORMATION));
  ImageList_AddIcon(state.icons, LoadIconA(nullptr, IDI_WARNING));
  SendMessageW(codes, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(state.icons));
  CreateListView(window, control::kNamesList, {{L"読みのない名前", 20}, {L"キーの形", 20}}, cw);
  AddControl(window, L"STATIC", kPickName, SS_NOPREFIX, control::kKeyForm);
  AddLabel(window, control::kReadingLabel, L"読み(&Y):");
  AddControl(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, control::kReadingBox, WS_EX_CLIENTEDGE);
  AddButton(window, control::kAddReading);
  AddControl(window, L"STATIC", L"", SS_NOPREFIX, control::kAddResult);
  // データファイル
  AddControl(window, L"EDIT", L"", WS_VSCROLL | ES_MULTILINE | ES_READONLY, control::kFilesSummary);
  HWND findings = CreateListView(window, control::kFindingsList,
                                 {{L"ファイル", 14}, {L"行", 6}, {L"種類", 6}, {L"内容", 120}}, cw);
  SendMessageW(findings, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(state.icons));
  AddControl(window, L"EDIT", kPickFinding, WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY,
             control::kNeighbours, WS_EX_CLIENTEDGE);
  AddButton(window, control::kRecheck);
  AddButton(window, control::kOpenNotepad);
  HWND kinds = AddControl(window, WC_COMBOBOXW, L"", WS_TABSTOP | CBS_DROPDOWNLIST, control::kQuestionKind);
  for (const wchar_t* kind : kQuestionKinds) SendMessageW(kinds, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kind));
  SendMessageW(kinds, CB_SETCURSEL, kAskName, 0);
  AddControl(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, control::kQuestionBox, WS_EX_CLIENTEDGE);
  AddControl(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL | WS_DISABLED, control::kQuestionBox2, WS_EX_CLIENTEDGE);
  AddButton(window, control::kAsk);
  AddControl(window, L"EDIT", L"", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY, control::kAnswer,
             WS_EX_CLIENTEDGE);
  // ページ
  AddLabel(window, control::kPageLabel, L"ページ(&P):");
  AddControl(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, control::kPageBox, WS_EX_CLIENTEDGE);
  AddButton(window, control::kBrowsePage);
  AddLabel(window, control::kIsbnLabel, L"ISBN(&I):");
  AddControl(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, control::kIsbnBox, WS_EX_CLIENTEDGE);
  AddButton(window, control::kShowPage);
  AddControl(window, L"STATIC", L"保存したページを「開く」で選ぶか、この窓に落としてください。", SS_NOPREFIX,
             control::kPageWarnings);
  CreateListView(window, control::kFieldsList, {{L"番号", 7}, {L"項目", 38}, {L"列", 5}, {L"値", 80}}, cw);
  AddLabel(window, control::kResultLabel, L"結果の行（result.txt に書かれる行）:");
  AddControl(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, control::kResultLine, WS_EX_CLIENTEDGE);
  // The tabs lie under the controls they hold, so they never paint over them.
  SetWindowPos(tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// What Enter does where the focus is.
void PressEnter(HWND window) {
  switch (GetDlgCtrlID(GetFocus())) {
    case control::kFolderBox:
      LoadFolder(window, TextOf(Item(window, control::kFolderBox)));
      break;
    case control::kSettingsBox:
      if (!StateOf(window).work_dir.empty()) FillDataFiles(window);
      break;
    case control::kReadingBox:
      AddReadingOfSelected(window);
      break;
    case control::kQuestionBox:
    case control::kQuestionBox2:
      Ask(window);
      break;
    case control::kPageBox:
    case control::kIsbnBox:
      ShowPage(window);
      break;
    case control::kLogList:
      OpenKeptPage(window);
      break;
    default:
      break;
  }
}

void OnCommand(HWND window, int id, int code) {
  switch (id) {
    case IDOK:
      PressEnter(window);
      break;
    case IDCANCEL:
      PostMessageW(window, WM_CLOSE, 0, 0);
      break;
    case control::kBrowseFolder: {
      const std::wstring folder = PickFolder(window);
      if (!folder.empty()) LoadFolder(window, folder);
      break;
    }
    case control::kLoadFolder:
      LoadFolder(window, TextOf(Item(window, control::kFolderBox)));
      break;
    case control::kBrowseSettings: {
      const std::wstring file = PickFile(window, L"Setting.ini\0Setting.ini\0", L"kuraloq の Setting.ini");
      if (!file.empty()) {
        SetWindowTextW(Item(window, control::kSettingsBox), file.c_str());
        if (!StateOf(window).work_dir.empty()) FillDataFiles(window);
      }
      break;
    }
    case control::kAddReading:
      AddReadingOfSelected(window);
      break;
    case control::kRecheck:
      if (!StateOf(window).work_dir.empty()) FillDataFiles(window);
      break;
    case control::kOpenNotepad:
      OpenInNotepad(window);
      break;
    case control::kAsk:
      Ask(window);
      break;
    case control::kQuestionKind:
      if (code == CBN_SELCHANGE) ShowQuestionBoxes(window);
      break;
    case control::kBrowsePage: {
      const std::wstring page =
          PickFile(window, L"ページ (*.html;*.htm)\0*.html;*.htm\0すべてのファイル\0*.*\0", L"保存したページ");
      if (!page.empty()) OpenPage(window, page, TextOf(Item(window, control::kIsbnBox)));
      break;
    }
    case control::kShowPage:
      ShowPage(window);
      break;
    default:
      break;
  }
}

LRESULT OnNotify(HWND window, const NMHDR& header) {
  const int id = static_cast<int>(header.idFrom);
  if (id == control::kTabs && header.code == TCN_SELCHANGE) {
    ShowTab(window, static_cast<int>(SendMessageW(header.hwndFrom, TCM_GETCURSEL, 0, 0)));
  } else if (header.code == LVN_KEYDOWN) {
    const auto& key = reinterpret_cast<const NMLVKEYDOWN&>(header);
    const bool control_down = GetKeyState(VK_CONTROL) < 0;
    if (control_down && key.wVKey == 'C') CopyToClipboard(window, ListText(header.hwndFrom, true));
    if (control_down && key.wVKey == 'A') {
      LVITEMW all = {};
      all.stateMask = LVIS_SELECTED;
      all.state = LVIS_SELECTED;
      SendMessageW(header.hwndFrom, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&all));
    }
    if (control_down && key.wVKey == 'S') SaveList(window, header.hwndFrom);
  } else if (header.code == LVN_ITEMCHANGED) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    if ((change.uNewState & LVIS_SELECTED) != 0) {
      if (id == control::kNamesList) ShowNameKey(window);
      if (id == control::kFindingsList) ShowNeighbours(window);
    }
  } else if (header.code == NM_DBLCLK && id == control::kLogList) {
    OpenKeptPage(window);
  } else if (header.code == LVN_COLUMNCLICK && id == control::kFindingsList) {
    SortFindings(window, reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
  }
  return 0;
}

void OnDrop(HWND window, HDROP drop) {
  const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
  std::wstring path(length + 1, L'\0');
  DragQueryFileW(drop, 0, path.data(), length + 1);
  path.resize(length);
  DragFinish(drop);
  if (path.empty()) return;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    LoadFolder(window, path);
  } else {
    OpenPage(window, path, TextOf(Item(window, control::kIsbnBox)));
  }
}

LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      auto* state = new State;
      state->options = *static_cast<const ToolOptions*>(create->lpCreateParams);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
      break;
    }
    case WM_CREATE:
      UseFont(window, GetDpiForWindow(window));
      CreateControls(window);
      UseFont(window, GetDpiForWindow(window));
      DragAcceptFiles(window, TRUE);
      ShowTab(window, kLastLookupTab);
      return 0;
    case WM_SIZE:
      Layout(window);
      return 0;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
      limits->ptMinTrackSize = {640, 480};
      return 0;
    }
    case WM_DPICHANGED: {
      UseFont(window, HIWORD(wparam));
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      Layout(window);
      return 0;
    }
    case WM_COMMAND:
      OnCommand(window, LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(window, *reinterpret_cast<const NMHDR*>(lparam));
    case WM_DROPFILES:
      OnDrop(window, reinterpret_cast<HDROP>(wparam));
      return 0;
    case kSetFolderMessage:
      LoadFolder(window, reinterpret_cast<const wchar_t*>(lparam));
      return 0;
    case kOpenPageMessage:
      OpenPage(window, reinterpret_cast<const wchar_t*>(lparam), TextOf(Item(window, control::kIsbnBox)));
      return 0;
    case kShowTabMessage:
      ShowTab(window, static_cast<int>(wparam));
      return 0;
    case WM_DESTROY: {
      State* state = &StateOf(window);
      if (state->font) DeleteObject(state->font);
      if (state->icons) ImageList_Destroy(state->icons);
      delete state;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      PostQuitMessage(0);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// No exception may leave a window procedure; what an action could not
// finish (a file too large for memory, say) is told, and the window stays.
LRESULT CALLBACK ToolWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const wchar_t* told = nullptr;
  try {
    return HandleMessage(window, message, wparam, lparam);
  } catch (const std::bad_alloc&) {
    told = L"メモリが足りないため、この操作を最後まで続けられませんでした。ほかのプログラムを閉じるか、"
           L"大きすぎるファイルがないか確かめてから、もう一度やってみてください。";
  } catch (const std::length_error&) {
    told = L"ファイルが大きすぎるため、この操作を最後まで続けられませんでした。";
  } catch (const std::exception&) {
    told = L"思いがけないエラーのため、この操作を最後まで続けられませんでした。もう一度やってみてください。";
  }
  MessageBoxW(window, told, L"booklookup-tool", MB_OK | MB_ICONWARNING);
  return 0;
}

}  // namespace

HWND CreateToolWindow(HINSTANCE instance, const ToolOptions& options, int show) {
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
  RegisterClassExW(&window_class);
  HWND window = CreateWindowExW(WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES, kToolWindowClass, kTitle,
                                WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 960, 720, nullptr, nullptr,
                                instance, const_cast<ToolOptions*>(&options));
  if (!window) return nullptr;
  ShowWindow(window, show);
  const std::wstring folder =
      options.work_dir.empty() ? RememberedFolder(options.memory_file) : options.work_dir;
  if (!folder.empty()) LoadFolder(window, folder);
  if (!options.page.empty()) OpenPage(window, options.page, L"");
  return window;
}

int RunToolWindow(HWND window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace bk::tool
