/*
 * Builds the data-files tab, fills its findings list from check-data's check of the working
 * folder, and answers the tab's question box. FillDataFiles keeps the check and its findings in
 * the WindowState and gives each row its index into state.findings as lParam. SelectedFinding and
 * CompareFindings go through that lParam, so the rows keep pointing at the right finding after a
 * sort. ShowNeighbours and OpenInNotepad turn a finding's file into a path: the settings file
 * comes from the settings box, and every other file from the working folder. Ask sends the boxes
 * to check-data's label, publisher or author query, chosen by the combo box. AskAboutName fills
 * the boxes first and then asks.
 */
#include "tool/data_files_tab_win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <string_view>

#include "check-data/queries.h"
#include "platform/files.h"
#include "record/record_defaults.h"
#include "text/lines.h"
#include "tool/system_reason.h"
#include "tool/wide_text_win32.h"

namespace bk::tool {
namespace {

std::wstring LineNumber(std::size_t line) { return line == 0 ? L"" : std::to_wstring(line); }

// The file a finding belongs to, as a path.
std::string PathOfFile(HWND window, const WindowState& state, const std::string& file) {
  // The settings file is whatever the settings box names now. Other files are joined to
  // work_dir_ansi without a separator, so it must already end with one.
  if (file == kSettingsFile) return ToAnsi(TextOf(Item(window, control::kSettingsBox)));
  return state.work_dir_ansi + file;
}

// Reads the row's lParam rather than its position, because sorting moves rows. An lParam outside
// state.findings gives null, the same as no selection.
const FindingItem* SelectedFinding(HWND window, const WindowState& state) {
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

// The whole message first: the list's column cuts it short.
std::wstring FindingHeading(const FindingItem& finding) {
  // A finding without a kind (information) uses the sentence that leaves the kind out.
  const std::wstring line = std::to_wstring(finding.line), message = FromAnsi(finding.message);
  return finding.kind.empty() ? Sentence(texts::kFindingOnLineWithoutKind, {line, message})
                              : Sentence(texts::kFindingOnLine, {FromAnsi(finding.kind), line, message});
}

// The file's lines from two before the line to two after it, numbered as
// Notepad numbers them: a break at the very end starts one more, empty line.
std::wstring NeighbourLines(std::string_view bytes, std::size_t line) {
  std::wstring shown;
  LineReader lines(bytes, LastBreak::kStartsAnEmptyLine);
  for (std::size_t number = 1; number <= line + 2; ++number) {
    const std::optional<std::string_view> text = lines.Next();
    if (!text) break;
    if (number + 2 < line) continue;
    const std::string_view form = number == line ? texts::kFindingsLine : texts::kNeighbourLine;
    shown += Sentence(form, {std::to_wstring(number), FromAnsi(*text)}) + L"\r\n";
  }
  return shown;
}

// Sorting by file, then line (or by line, then file); other columns restore
// check-data's order.
struct SortOrder {
  // The vector that a and b in CompareFindings index. It lives as long as SortFindings'
  // synchronous LVM_SORTITEMS call.
  const std::vector<FindingItem>* findings;
  // The column clicked: 0 sorts by file, 1 by line, any other by index.
  int column;
};

// a and b are the rows' lParams, that is, indices into findings. Column 0 compares file, then
// line, then index. Column 1 compares line, then file, then index. Other columns compare the index
// alone, which restores the order in which FillDataFiles added the rows. Ending on the index gives
// equal findings a fixed order.
int CALLBACK CompareFindings(LPARAM a, LPARAM b, LPARAM order_param) {
  const auto& order = *reinterpret_cast<const SortOrder*>(order_param);
  const FindingItem& x = (*order.findings)[static_cast<std::size_t>(a)];
  const FindingItem& y = (*order.findings)[static_cast<std::size_t>(b)];
  if (order.column == 0 && x.file != y.file) return x.file < y.file ? -1 : 1;
  if (order.column <= 1 && x.line != y.line) return x.line < y.line ? -1 : 1;
  if (order.column == 1 && x.file != y.file) return x.file < y.file ? -1 : 1;
  return a < b ? -1 : (a > b ? 1 : 0);
}

// The selection's position among texts::kQuestionKinds, or -1 (CB_ERR) when nothing is selected.
int QuestionKind(HWND window) {
  return static_cast<int>(SendMessageW(Item(window, control::kQuestionKind), CB_GETCURSEL, 0, 0));
}

}  // namespace

void CreateDataFilesTab(HWND window, const WindowState& state) {
  AddControl(window, L"EDIT", "", WS_VSCROLL | ES_MULTILINE | ES_READONLY, control::kFilesSummary);
  HWND findings = AddList(window, control::kFindingsList, texts::kFindingsColumns, state.char_width);
  // Icon 0 goes to information findings (empty kind) and icon 1 to findings with a kind, as
  // FillDataFiles adds them.
  SendMessageW(findings, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(state.icons));
  AddControl(window, L"EDIT", texts::kPickFinding, WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY,
             control::kNeighbours, WS_EX_CLIENTEDGE);
  AddButton(window, control::kRecheck);
  AddButton(window, control::kOpenNotepad);
  HWND kinds = AddControl(window, WC_COMBOBOXW, "", WS_TABSTOP | CBS_DROPDOWNLIST, control::kQuestionKind);
  for (std::string_view kind : texts::kQuestionKinds) {
    SendMessageW(kinds, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Sentence(kind).c_str()));
  }
  SendMessageW(kinds, CB_SETCURSEL, kAskName, 0);
  AddControl(window, L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, control::kQuestionBox, WS_EX_CLIENTEDGE);
  // Starts disabled because only the label question reads a second value; ShowQuestionBoxes turns
  // it on.
  AddControl(window, L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL | WS_DISABLED, control::kQuestionBox2, WS_EX_CLIENTEDGE);
  AddButton(window, control::kAsk);
  AddControl(window, L"EDIT", "", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY, control::kAnswer,
             WS_EX_CLIENTEDGE);
}

void FillDataFiles(HWND window, WindowState& state) {
  check::CheckOptions options;
  const std::wstring settings = TextOf(Item(window, control::kSettingsBox));
  // An empty settings box leaves options.settings at its default.
  if (!settings.empty()) options.settings = ToAnsi(settings);
  state.check = check::CheckWorkDirFiles(state.work_dir_ansi, options);
  // The same all_notes goes to both FindingItems and FindingsSummary, so the list and the summary
  // cover the same rows.
  state.findings = FindingItems(state.check, options.all_notes);
  SetText(window, control::kFilesSummary,
          FromAnsi(FindingsSummary(state.work_dir_ansi, state.check, options.all_notes)));
  HWND list = Item(window, control::kFindingsList);
  // Old rows go first; each new row's lParam is its index i in the freshly built state.findings.
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t i = 0; i < state.findings.size(); ++i) {
    const FindingItem& f = state.findings[i];
    AddListRow(list, {FromAnsi(f.file), LineNumber(f.line), FromAnsi(f.kind), FromAnsi(f.message)},
               static_cast<LPARAM>(i), f.kind.empty() ? 0 : 1);
  }
  // Refilling clears the selection, so the neighbours pane goes back to its prompt.
  SetText(window, control::kNeighbours, Sentence(texts::kPickFinding));
}

void ShowNeighbours(HWND window, const WindowState& state) {
  const FindingItem* finding = SelectedFinding(window, state);
  if (!finding) return;
  // A whole-file finding has no lines to show, so only its file, kind and message appear.
  if (finding->line == 0) {
    SetText(window, control::kNeighbours,
            Sentence(texts::kWholeFileFinding,
                     {FromAnsi(finding->file), FromAnsi(finding->kind), FromAnsi(finding->message)}));
    return;
  }
  std::string bytes;
  try {
    // The file is read afresh on every selection. A FileError shows its reason in the pane instead
    // of the lines.
    bytes = platform::ReadWholeFile(PathOfFile(window, state, finding->file));
  } catch (const platform::FileError& e) {
    SetText(window, control::kNeighbours,
            Sentence(texts::kFileUnreadable, {FromAnsi(finding->file), FromUtf8(JapaneseReasonOf(e.reason()))}));
    return;
  }
  const std::wstring shown = FindingHeading(*finding) + L"\r\n\r\n" + NeighbourLines(bytes, finding->line);
  SetWindowTextW(Item(window, control::kNeighbours), shown.c_str());
}

void OpenInNotepad(HWND window, const WindowState& state) {
  const FindingItem* finding = SelectedFinding(window, state);
  if (!finding) {
    Tell(window, Sentence(texts::kPickLineForNotepad));
    return;
  }
  // Quoted, so that a path with spaces reaches Notepad as one argument.
  const std::wstring path = L"\"" + FromAnsi(PathOfFile(window, state, finding->file)) + L"\"";
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(window, L"open", L"notepad.exe", path.c_str(), nullptr, SW_SHOWNORMAL));
  // ShellExecuteW reports failure as a value of 32 or less, and GetLastError then gives the
  // reason.
  if (result <= 32) Tell(window, Sentence(texts::kNotepadFailed, {FromUtf8(JapaneseSystemReason(GetLastError()))}));
}

void SortFindings(HWND window, const WindowState& state, int column) {
  // LVM_SORTITEMS hands its WPARAM to every CompareFindings call as order_param.
  const SortOrder order{&state.findings, column};
  SendMessageW(Item(window, control::kFindingsList), LVM_SORTITEMS, reinterpret_cast<WPARAM>(&order),
               reinterpret_cast<LPARAM>(CompareFindings));
}

void Ask(HWND window, const WindowState& state) {
  const int kind = QuestionKind(window);
  const std::string first = ToAnsi(TextOf(Item(window, control::kQuestionBox)));
  const std::string second = ToAnsi(TextOf(Item(window, control::kQuestionBox2)));
  // Any selection other than the label or code questions asks about the author, including -1 for
  // no selection. Only the label question uses the second box.
  const check::Outcome answer = kind == kAskLabel  ? check::AskLabel(state.work_dir_ansi, first, second)
                                : kind == kAskCode ? check::AskPublisher(state.work_dir_ansi, first)
                                                   : check::AskAuthor(state.work_dir_ansi, first);
  SetText(window, control::kAnswer, FromAnsi(answer.text));
}

void ShowQuestionBoxes(HWND window) {
  EnableWindow(Item(window, control::kQuestionBox2), QuestionKind(window) == kAskLabel);
}

void AskAboutName(HWND window, const WindowState& state, const std::wstring& name) {
  // Selects the name question first, so the answer is about the name and the second box is
  // disabled again.
  SendMessageW(Item(window, control::kQuestionKind), CB_SETCURSEL, kAskName, 0);
  ShowQuestionBoxes(window);
  SetWindowTextW(Item(window, control::kQuestionBox), name.c_str());
  SetWindowTextW(Item(window, control::kQuestionBox2), L"");
  Ask(window, state);
}

}  // namespace bk::tool
