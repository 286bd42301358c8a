/*
 * Builds the last-lookup tab from the run log in the working folder. FillLog reads the log into
 * state.log and lists its codes and names. SelectedName and OpenKeptPage use the row number as the
 * index into state.log, which holds while the rows stay in the order ListLog added them.
 * AddReadingOfSelected appends a reading line for the selected name through AddReading and keeps
 * the first backup in state.author_backup, so later additions name that backup instead of making
 * another. It then refills the data-files tab and asks about the name there.
 */
#include "tool/log_tab_win32.h"

#include <commctrl.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "record/work_files.h"
#include "tool/add_reading.h"
#include "tool/data_files_tab_win32.h"
#include "tool/page_tab_win32.h"
#include "tool/system_reason.h"
#include "tool/wide_text_win32.h"

namespace bk::tool {
namespace {

// Each problem the log reading reports follows on its own line.
std::wstring LogHeader(const LogReading& log) {
  std::wstring text = Sentence(texts::kLogHeader, {FromAnsi(log.date), FromAnsi(log.input_lines),
                                                   FromAnsi(log.result_lines), FromAnsi(log.ending)});
  for (const std::string& problem : log.problems) text += L"\n" + FromAnsi(problem);
  return text;
}

// The log's rows in the two lists.
void ListLog(HWND window, const WindowState& state) {
  HWND codes = Item(window, control::kLogList);
  HWND names = Item(window, control::kNamesList);
  for (std::size_t i = 0; i < state.log.codes.size(); ++i) {
    const LoggedCode code = state.log.codes[i];
    // Icon 0 marks a code that is a book and icon 1 any other code; the lParam is the code's
    // index.
    AddListRow(codes, {FromAnsi(code.position), FromAnsi(code.code), FromAnsi(code.outcome), FromAnsi(code.detail)},
               static_cast<LPARAM>(i), code.is_book ? 0 : 1);
  }
  for (std::size_t i = 0; i < state.log.names.size(); ++i) {
    const LoggedName name = state.log.names[i];
    AddListRow(names, {FromAnsi(name.name), FromAnsi(name.key_form)}, static_cast<LPARAM>(i));
  }
}

void ClearLog(HWND window, WindowState& state) {
  SendMessageW(Item(window, control::kLogList), LVM_DELETEALLITEMS, 0, 0);
  SendMessageW(Item(window, control::kNamesList), LVM_DELETEALLITEMS, 0, 0);
  // state.log is emptied along with the lists, so no selection finds a stale entry.
  state.log = {};
}

void TellLogTooLarge(HWND window, WindowState& state) {
  ClearLog(window, state);
  // Clearing first drops any rows that were listed before the failure.
  SetText(window, control::kLogHeader, Sentence(texts::kLogTooLarge));
}

// The name selected in the names list; none when no row is.
std::optional<LoggedName> SelectedName(HWND window, const WindowState& state) {
  const int row = SelectedRow(Item(window, control::kNamesList));
  if (row < 0 || static_cast<std::size_t>(row) >= state.log.names.size()) return std::nullopt;
  return state.log.names[static_cast<std::size_t>(row)];
}

// What became of the reading added, and of the file before it.
std::wstring AddedMessage(const AddedReading& added, const std::string& reading) {
  const std::wstring line = FromAnsi(added.line);
  std::wstring told;
  if (added.TakesEffect(reading)) {
    told = Sentence(texts::kAddedTakesEffect, {line, FromAnsi(reading)});
  } else if (added.checked) {
    told = Sentence(texts::kAddedStoresOther, {line, FromAnsi(added.next.name), FromAnsi(added.next.reading)});
  } else {
    told = Sentence(texts::kAddedUnchecked, {line});
  }
  // An empty backup means there was no file to copy, so the message says the file was created.
  return told + (added.backup.empty() ? Sentence(texts::kFileCreated)
                                      : Sentence(texts::kBackupKept, {FromAnsi(added.backup)}));
}

}  // namespace

void CreateLastLookupTab(HWND window, const WindowState& state) {
  AddControl(window, L"STATIC", "", SS_NOPREFIX, control::kLogHeader);
  HWND codes = AddList(window, control::kLogList, texts::kLogColumns, state.char_width);
  SendMessageW(codes, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(state.icons));
  AddList(window, control::kNamesList, texts::kNamesColumns, state.char_width);
  AddControl(window, L"STATIC", texts::kPickName, SS_NOPREFIX, control::kKeyForm);
  AddLabel(window, control::kReadingLabel, texts::kReadingLabel);
  AddControl(window, L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, control::kReadingBox, WS_EX_CLIENTEDGE);
  AddButton(window, control::kAddReading);
  AddControl(window, L"STATIC", "", SS_NOPREFIX, control::kAddResult);
}

// A log too large for the window's memory (or for one string of the 32-bit
// window) is told, and the window goes on: no exception may leave the window
// procedure.
void FillLog(HWND window, WindowState& state) {
  ClearLog(window, state);
  // The key-form text goes back to its prompt, since the names list is rebuilt.
  SetText(window, control::kKeyForm, Sentence(texts::kPickName));
  const std::string path = state.work_dir_ansi + std::string(kRunLogFile);
  if (!platform::FileExists(path)) {
    SetText(window, control::kLogHeader, Sentence(texts::kNoLog));
    return;
  }
  try {
    state.log = ReadRunLogText(platform::ReadWholeFile(path));
    SetText(window, control::kLogHeader, LogHeader(state.log));
    ListLog(window, state);
  } catch (const platform::FileError& e) {
    SetText(window, control::kLogHeader, Sentence(texts::kLogUnreadable, {FromUtf8(JapaneseReasonOf(e.reason()))}));
  } catch (const std::bad_alloc&) {
    TellLogTooLarge(window, state);
  } catch (const std::length_error&) {
    TellLogTooLarge(window, state);
  }
}

void ShowNameKey(HWND window, const WindowState& state) {
  const std::optional<LoggedName> name = SelectedName(window, state);
  if (!name) return;
  SetText(window, control::kKeyForm,
          Sentence(texts::kNameKey, {FromAnsi(name->name), FromAnsi(name->key_form), FromAnsi(name->line_start)}));
}

void AddReadingOfSelected(HWND window, WindowState& state) {
  const std::optional<LoggedName> logged = SelectedName(window, state);
  if (!logged) {
    SetText(window, control::kAddResult, Sentence(texts::kPickNameToRead));
    return;
  }
  bool lost = false;
  // lost is set when the reading holds a character with no code page 932 form. The addition is
  // refused before the file is touched.
  const std::string reading = ToAnsi(TextOf(Item(window, control::kReadingBox)), &lost);
  if (lost) {
    SetText(window, control::kAddResult, Sentence(texts::kReadingNotSjis));
    return;
  }
  const AddedReading added =
      AddReading(state.work_dir_ansi, logged->key_form, logged->name, reading, state.author_backup);
  if (!added.refusal.empty()) {
    SetText(window, control::kAddResult, FromAnsi(added.refusal));
    return;
  }
  // An empty backup (file created) keeps any earlier backup name.
  if (!added.backup.empty()) state.author_backup = added.backup;
  SetText(window, control::kAddResult, AddedMessage(added, reading));
  // The box is cleared only after a successful addition; after a refusal the reading stays there
  // to be edited.
  SetWindowTextW(Item(window, control::kReadingBox), L"");
  // The data files' tab shows the line taking effect, and the name's answer.
  FillDataFiles(window, state);
  // Asks with the key form, the form the lookup searched for, which can differ from the name.
  AskAboutName(window, state, FromAnsi(logged->key_form));
}

// Double-clicking a code whose page was kept opens it on the page tab.
void OpenKeptPage(HWND window, const WindowState& state) {
  const int row = SelectedRow(Item(window, control::kLogList));
  if (row < 0 || static_cast<std::size_t>(row) >= state.log.codes.size()) return;
  const LoggedCode code = state.log.codes[static_cast<std::size_t>(row)];
  if (code.kept_page.empty()) {
    Tell(window, Sentence(texts::kPageNotKept));
    return;
  }
  // kept_page is joined to the working folder's wide path, and the code becomes the page's label.
  OpenPage(window, state, state.work_dir + FromAnsi(code.kept_page), FromAnsi(code.code));
}

}  // namespace bk::tool
