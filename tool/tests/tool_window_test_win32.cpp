// The window in this process, driven by messages as a user's clicks would
// drive it; its lists are read back with the list-view messages and compared
// with what check-data and inspect-page print from the same functions.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "check-data/check_work_dir.h"
#include "check-data/queries.h"
#include "platform/files.h"
#include "record/result_line.h"
#include "record/site.h"
#include "runlog/log_reader.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"
#include "tool/finding_items.h"
#include "tool/list_view_win32.h"
#include "tool/page_view.h"
#include "tool/tool_window.h"
#include "tool/wide_text_win32.h"

namespace bk::tool {
namespace {

using test::Sjis;

std::string SourcePath(const std::string& relative) {
  std::string path = std::string(BK_SOURCE_DIR) + "/" + relative;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string ReadSource(const std::string& relative) { return platform::ReadWholeFile(SourcePath(relative)); }

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring CrLf(const std::string& cp932) {
  std::wstring out;
  for (wchar_t c : FromAnsi(cp932)) {
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

class ToolWindow : public testing::Test {
 protected:
  void SetUp() override {
    ToolOptions options;
    options.memory_file = FromAnsi(dir_.PathOf("memory\\booklookup-tool.ini"));
    window_ = CreateToolWindow(GetModuleHandleW(nullptr), options, SW_SHOW);
    ASSERT_NE(window_, nullptr) << "error " << GetLastError();
  }
  void TearDown() override {
    DestroyWindow(window_);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  HWND Item(int id) const { return GetDlgItem(window_, id); }
  std::wstring Text(int id) const { return TextOf(Item(id)); }
  void SetFolder(const std::string& folder) {
    const std::wstring wide = FromAnsi(folder);
    SendMessageW(window_, kSetFolderMessage, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
  void OpenPage(const std::string& page) {
    const std::wstring wide = FromAnsi(page);
    SendMessageW(window_, kOpenPageMessage, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
  int Rows(int id) const { return static_cast<int>(SendMessageW(Item(id), LVM_GETITEMCOUNT, 0, 0)); }
  std::wstring Cell(int id, int row, int column) const { return ListCell(Item(id), row, column); }
  void Select(int id, int row) {
    LVITEMW item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(Item(id), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
  }
  void Click(int id) { SendMessageW(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id))); }
  bool Visible(int id) const { return IsWindowVisible(Item(id)) != FALSE; }

  test::TempDir dir_;
  HWND window_ = nullptr;
};

// Every fixture folder that check-data checks without options: the list
// holds its findings, the box above its summaries, as check-data prints them.
TEST_F(ToolWindow, DataFilesListWhatCheckDataPrints) {
  const std::filesystem::path fixtures = SourcePath("check-data/tests/fixtures");
  int folders = 0;
  for (const auto& entry : std::filesystem::directory_iterator(fixtures)) {
    if (std::filesystem::exists(entry.path() / "args")) continue;
    const std::string folder = entry.path().string() + "\\";
    SCOPED_TRACE(folder);
    SetFolder(folder);
    SendMessageW(window_, kShowTabMessage, kDataFilesTab, 0);
    EXPECT_TRUE(Visible(control::kFindingsList));
    EXPECT_FALSE(Visible(control::kLogList));
    const check::WorkDirCheck check = check::CheckWorkDirFiles(folder, {});
    const std::vector<FindingItem> items = FindingItems(check, false);
    EXPECT_EQ(Text(control::kFilesSummary), CrLf(FindingsSummary(folder, check, false)));
    ASSERT_EQ(Rows(control::kFindingsList), static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
      const int row = static_cast<int>(i);
      EXPECT_EQ(Cell(control::kFindingsList, row, 0), FromAnsi(items[i].file));
      EXPECT_EQ(Cell(control::kFindingsList, row, 1), items[i].line ? std::to_wstring(items[i].line) : L"");
      EXPECT_EQ(Cell(control::kFindingsList, row, 2), FromAnsi(items[i].kind));
      EXPECT_EQ(Cell(control::kFindingsList, row, 3), CellText(FromAnsi(items[i].message)));
    }
    ++folders;
  }
  EXPECT_GT(folders, 20);
}

// Clicking the line's heading sorts the findings by line, then file; the
// file's heading by file, then line.
TEST_F(ToolWindow, SortsTheFindingsByFileAndLine) {
  // The sample files with a line that a note and a problem are found on,
  // listed by check-data before the option file's lines.
  for (const char* name : {"PubDB.dat", "LabelsDB.dat", "pelto.dat"}) {
    dir_.Write(name, ReadSource(std::string("samples/") + name));
  }
  dir_.Write("AuthDB.dat", ReadSource("samples/AuthDB.dat") + Sjis("|水野|水野千歳|みずの ちとせ|\r\n"));
  SetFolder(dir_.dir());
  const int rows = Rows(control::kFindingsList);
  ASSERT_GT(rows, 3);
  EXPECT_EQ(Cell(control::kFindingsList, 0, 0), L"AuthDB.dat");
  EXPECT_EQ(Cell(control::kFindingsList, rows - 1, 0), L"pelto.dat");
  for (int column : {1, 0}) {
    NMLISTVIEW click = {};
    click.hdr = {Item(control::kFindingsList), static_cast<UINT_PTR>(control::kFindingsList),
                 static_cast<UINT>(LVN_COLUMNCLICK)};
    click.iSubItem = column;
    SendMessageW(window_, WM_NOTIFY, control::kFindingsList, reinterpret_cast<LPARAM>(&click));
    std::vector<std::pair<std::wstring, int>> order;
    for (int row = 0; row < rows; ++row) {
      const std::wstring line = Cell(control::kFindingsList, row, 1);
      const int number = line.empty() ? 0 : std::stoi(line);
      const std::wstring file = Cell(control::kFindingsList, row, 0);
      order.emplace_back(file, number);
    }
    const auto by_line = [](const auto& a, const auto& b) { return a.second != b.second ? a.second < b.second : a.first < b.first; };
    const auto by_file = [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : a.second < b.second; };
    if (column == 1) {
      EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), by_line));
    } else {
      EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), by_file));
    }
  }
}

// The question box answers as check-data --author, --label and --publisher.
TEST_F(ToolWindow, QuestionsAnswerAsCheckData) {
  const struct {
    const char* folder;
    Question kind;
    const char* first;
    const char* second;
  } cases[] = {
      {"ask-author", kAskName, "山田太郎", ""},
      {"ask-label", kAskLabel, "青空書房", "アオゾラ文庫"},
      {"ask-publisher", kAskCode, "9784123456789", ""},
  };
  for (const auto& c : cases) {
    const std::string folder = SourcePath(std::string("check-data/tests/fixtures/") + c.folder) + "\\";
    SetFolder(folder);
    SendMessageW(Item(control::kQuestionKind), CB_SETCURSEL, c.kind, 0);
    SetWindowTextW(Item(control::kQuestionBox), FromAnsi(Sjis(c.first)).c_str());
    SetWindowTextW(Item(control::kQuestionBox2), FromAnsi(Sjis(c.second)).c_str());
    Click(control::kAsk);
    const check::Outcome answer = c.kind == kAskName    ? check::AskAuthor(folder, Sjis(c.first))
                                  : c.kind == kAskLabel ? check::AskLabel(folder, Sjis(c.first), Sjis(c.second))
                                                        : check::AskPublisher(folder, Sjis(c.first));
    EXPECT_EQ(Text(control::kAnswer), CrLf(answer.text)) << c.folder;
  }
}

// The last lookup's log as two lists; a kept page opens on the page tab.
TEST_F(ToolWindow, LastLookupListsTheLogAndOpensAKeptPage) {
  const std::string log = Sjis(ReadSource("runlog/tests/fixtures/every-outcome.txt"));
  dir_.Write("booklookup-log.txt", log);
  std::filesystem::create_directories(dir_.path() / "booklookup-pages");
  dir_.Write("booklookup-pages\\9784991234118.html", ReadSource("sample-site/9784991234507.html"));
  SetFolder(dir_.dir());
  EXPECT_EQ(Text(control::kMessage), L"");
  EXPECT_TRUE(Visible(control::kLogList));
  const LogReading reading = ReadRunLogText(log);
  ASSERT_EQ(Rows(control::kLogList), 9);
  for (int row = 0; row < 9; ++row) {
    const LoggedCode code = reading.codes[static_cast<std::size_t>(row)];
    EXPECT_EQ(Cell(control::kLogList, row, 0), FromAnsi(code.position));
    EXPECT_EQ(Cell(control::kLogList, row, 1), FromAnsi(code.code));
    EXPECT_EQ(Cell(control::kLogList, row, 2), FromAnsi(code.outcome));
    EXPECT_EQ(Cell(control::kLogList, row, 3), CellText(FromAnsi(code.detail)));
  }
  ASSERT_EQ(Rows(control::kNamesList), 2);
  EXPECT_EQ(Cell(control::kNamesList, 1, 0), L"高田 ゆう");
  EXPECT_EQ(Cell(control::kNamesList, 1, 1), L"高田ゆう");
  Select(control::kNamesList, 1);
  EXPECT_NE(Text(control::kKeyForm).find(L"|高田ゆう|高田 ゆう|"), std::wstring::npos);
  EXPECT_NE(Text(control::kLogHeader).find(L"2025-03-04 05:06:07"), std::wstring::npos);

  // Row 5 kept its page.
  Select(control::kLogList, 4);
  NMITEMACTIVATE click = {};
  click.hdr = {Item(control::kLogList), static_cast<UINT_PTR>(control::kLogList), static_cast<UINT>(NM_DBLCLK)};
  click.iItem = 4;
  SendMessageW(window_, WM_NOTIFY, control::kLogList, reinterpret_cast<LPARAM>(&click));
  EXPECT_TRUE(Visible(control::kFieldsList));
  EXPECT_EQ(Text(control::kPageBox), FromAnsi(dir_.dir() + "booklookup-pages\\9784991234118.html"));
  EXPECT_EQ(Text(control::kIsbnBox), L"9784991234118");
  EXPECT_GT(Rows(control::kFieldsList), 5);
}

// Broken input: a log cut short, a folder that is not there, a page that
// cannot be opened. Each is told in a plain sentence; nothing crashes.
TEST_F(ToolWindow, TellsWhatItCannotRead) {
  const std::string log = Sjis(ReadSource("runlog/tests/fixtures/every-outcome.txt"));
  dir_.Write("booklookup-log.txt", log.substr(0, log.find("\r\n5\t") + 20));
  SetFolder(dir_.dir());
  EXPECT_EQ(Rows(control::kLogList), 5);
  EXPECT_NE(Text(control::kLogHeader).find(L"14行目は列が足りません"), std::wstring::npos) << ToUtf8(Text(control::kLogHeader));

  dir_.Remove("booklookup-log.txt");
  SetFolder(dir_.dir());
  EXPECT_EQ(Rows(control::kLogList), 0);
  EXPECT_EQ(Text(control::kLogHeader).rfind(L"この作業フォルダーでは、まだ検索していません", 0), 0u);

  SetFolder(dir_.dir() + "ない");
  EXPECT_EQ(Text(control::kMessage).rfind(L"作業フォルダー「", 0), 0u) << ToUtf8(Text(control::kMessage));
  EXPECT_NE(Text(control::kMessage).find(L"見つかりません。（Windows のエラー"), std::wstring::npos)
      << ToUtf8(Text(control::kMessage));

  OpenPage(dir_.dir() + "ない.html");
  EXPECT_EQ(Rows(control::kFieldsList), 0);
  EXPECT_NE(Text(control::kPageWarnings).find(L"を開けません。ファイルが見つかりません。"), std::wstring::npos)
      << ToUtf8(Text(control::kPageWarnings));
}

// A log too large for the window's memory is told in the log tab instead of
// ending the window, which then goes on. The file is just under 2 GB and
// sparse (nothing is written): the 32-bit window, 2 GB of address space in
// all, can never hold it.
TEST_F(ToolWindow, TellsALogTooLargeToShow) {
  const std::string path = dir_.PathOf("booklookup-log.txt");
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << GetLastError();
  LARGE_INTEGER size = {};
  size.QuadPart = 0x7F000000;
  const bool sized = SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  const DWORD error = GetLastError();
  CloseHandle(file);
  ASSERT_TRUE(sized) << error;
  SetFolder(dir_.dir());
  EXPECT_EQ(Rows(control::kLogList), 0);
  EXPECT_EQ(Rows(control::kNamesList), 0);
  EXPECT_EQ(Text(control::kLogHeader).rfind(L"booklookup-log.txt が大きすぎて、メモリが足りず表示できません。", 0), 0u)
      << ToUtf8(Text(control::kLogHeader));

  dir_.Write("booklookup-log.txt", Sjis(ReadSource("runlog/tests/fixtures/every-outcome.txt")));
  SetFolder(dir_.dir());
  EXPECT_EQ(Rows(control::kLogList), 9);
  EXPECT_EQ(Rows(control::kNamesList), 2);
}

// The page tab: every filled field, the result line, and the warning about a
// page saved as UTF-8.
TEST_F(ToolWindow, PageShowsWhatInspectPagePrints) {
  const std::string page = SourcePath("sample-site/9784991234507.html");
  SetFolder(SourcePath("samples") + "\\");
  OpenPage(page);
  EXPECT_TRUE(Visible(control::kFieldsList));
  PageRequest request{page, SourcePath("samples") + "\\", site::kImagePrefix, ""};
  const PageView view = ViewPage(request);
  ASSERT_TRUE(view.has_title);
  ASSERT_EQ(Rows(control::kFieldsList), static_cast<int>(view.fields.size()));
  for (std::size_t i = 0; i < view.fields.size(); ++i) {
    const int row = static_cast<int>(i);
    EXPECT_EQ(Cell(control::kFieldsList, row, 0), std::to_wstring(view.fields[i].field));
    EXPECT_EQ(Cell(control::kFieldsList, row, 2), std::to_wstring(view.fields[i].column));
    EXPECT_EQ(Cell(control::kFieldsList, row, 3), CellText(FromAnsi(view.fields[i].value)));
  }
  EXPECT_EQ(Text(control::kResultLine), FromAnsi(view.result_line));
  EXPECT_EQ(Text(control::kPageWarnings), L"");

  dir_.Write("utf8.html", AnsiToUtf8(ReadSource("sample-site/9784991234507.html")));
  OpenPage(dir_.PathOf("utf8.html"));
  EXPECT_EQ(Text(control::kPageWarnings).rfind(L"注意: このページは ", 0), 0u);
}

// A page dropped on the window from a file manager.
TEST_F(ToolWindow, ShowsADroppedPage) {
  const std::wstring page = FromAnsi(SourcePath("sample-site/9784991234606.html"));
  const std::size_t bytes = sizeof(DROPFILES) + (page.size() + 2) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GHND, bytes);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::copy(page.begin(), page.end(), reinterpret_cast<wchar_t*>(drop + 1));
  GlobalUnlock(memory);
  SendMessageW(window_, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
  EXPECT_TRUE(Visible(control::kFieldsList));
  EXPECT_EQ(Text(control::kPageBox), page);
  EXPECT_GT(Rows(control::kFieldsList), 5);
  EXPECT_NE(Text(control::kResultLine), L"");
}

// Adding a reading from the names list: the line and the copy byte for byte,
// then the data files and the name's answer show it; a refusal leaves the
// file as it was.
TEST_F(ToolWindow, AddsAReadingAndShowsItTakingEffect) {
  const std::string old = ReadSource("check-data/tests/fixtures/ask-author/AuthDB.dat");
  dir_.Write("AuthDB.dat", old);
  dir_.Write("booklookup-log.txt", Sjis(ReadSource("runlog/tests/fixtures/every-outcome.txt")));
  SetFolder(dir_.dir());
  Select(control::kNamesList, 0);
  SetWindowTextW(Item(control::kReadingBox), L"みずの ちとせ");
  Click(control::kAddReading);
  EXPECT_EQ(platform::ReadWholeFile(dir_.PathOf("AuthDB.dat")), old + Sjis("|水野千歳|水野千歳|みずの ちとせ||\r\n"));
  EXPECT_EQ(platform::ReadWholeFile(dir_.PathOf("AuthDB.dat.bak")), old);
  EXPECT_EQ(Text(control::kAddResult).rfind(L"AuthDB.dat に「|水野千歳|水野千歳|みずの ちとせ||」を足しました", 0), 0u);
  EXPECT_EQ(Text(control::kAnswer), CrLf(check::AskAuthor(dir_.dir(), Sjis("水野千歳")).text));
  EXPECT_NE(Text(control::kAnswer).find(L"読み「みずの ちとせ」"), std::wstring::npos);
  const check::WorkDirCheck check = check::CheckWorkDirFiles(dir_.dir(), {});
  EXPECT_EQ(Text(control::kFilesSummary), CrLf(FindingsSummary(dir_.dir(), check, false)));

  // The same name again: its line now catches it.
  const std::string added = platform::ReadWholeFile(dir_.PathOf("AuthDB.dat"));
  Select(control::kNamesList, 0);
  SetWindowTextW(Item(control::kReadingBox), L"みずの");
  Click(control::kAddReading);
  EXPECT_EQ(Text(control::kAddResult).rfind(L"AuthDB.dat の 3行目に", 0), 0u) << ToUtf8(Text(control::kAddResult));
  EXPECT_EQ(platform::ReadWholeFile(dir_.PathOf("AuthDB.dat")), added);
  EXPECT_EQ(platform::ReadWholeFile(dir_.PathOf("AuthDB.dat.bak")), old);

  // A reading Shift_JIS cannot hold.
  Select(control::kNamesList, 1);
  SetWindowTextW(Item(control::kReadingBox), L"たかだ \U0001F600");
  Click(control::kAddReading);
  EXPECT_EQ(Text(control::kAddResult).rfind(L"読みに Shift_JIS", 0), 0u);
  EXPECT_EQ(platform::ReadWholeFile(dir_.PathOf("AuthDB.dat")), added);
}

// The folder is remembered for the next start, in the file given, not
// beside the program.
TEST_F(ToolWindow, RemembersTheFolder) {
  SetFolder(dir_.dir());
  DestroyWindow(window_);
  ToolOptions options;
  options.memory_file = FromAnsi(dir_.PathOf("memory\\booklookup-tool.ini"));
  window_ = CreateToolWindow(GetModuleHandleW(nullptr), options, SW_SHOW);
  EXPECT_EQ(Text(control::kFolderBox) + L"\\", FromAnsi(dir_.dir()));
}

// Paints the window and puts what it painted on the display: Wine does that
// when the thread finds its queue empty, through the connection that the
// screen is read through afterwards, so no wait is needed.
void LetItPaint(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The window as the display shows it, saved as a 24-bit BMP; the number of
// colours in it.
std::size_t SaveWindowPicture(HWND window, const std::string& path) {
  RECT r;
  GetWindowRect(window, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof info;
  info.biWidth = w;
  info.biHeight = h;  // bottom-up, as BMP files hold it
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  const int stride = (w * 3 + 3) / 4 * 4;
  std::string pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h), '\0');
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  std::set<unsigned> colours;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(pixels.data()) + y * stride + x * 3;
      colours.insert(p[0] | (p[1] << 8) | (p[2] << 16));
    }
  }
  return colours.size();
}

// A picture of each tab on the sample data, for the guide: tool-log.bmp,
// tool-data.bmp and tool-page.bmp in the current folder. Each shows drawn
// text and controls, not one flat colour.
TEST_F(ToolWindow, PicturesOfEachTab) {
  for (const char* name : {"AuthDB.dat", "PubDB.dat", "LabelsDB.dat", "pelto.dat"}) {
    dir_.Write(name, ReadSource(std::string("samples/") + name));
  }
  // A line that catches a name before its own line, for the data files' tab.
  dir_.Write("AuthDB.dat", ReadSource("samples/AuthDB.dat") + Sjis("|水野|水野千歳|みずの ちとせ|\r\n"));
  dir_.Write("booklookup-log.txt", Sjis(ReadSource("runlog/tests/fixtures/every-outcome.txt")));
  std::filesystem::create_directories(dir_.path() / "booklookup-pages");
  dir_.Write("booklookup-pages\\9784991234118.html", ReadSource("sample-site/9784991234507.html"));
  MoveWindow(window_, 0, 0, 960, 720, TRUE);
  SetForegroundWindow(window_);
  SetFolder(dir_.dir());
  Select(control::kLogList, 4);
  Select(control::kNamesList, 1);
  SetWindowTextW(Item(control::kReadingBox), L"たかだ ゆう");
  LetItPaint(window_);
  EXPECT_GT(SaveWindowPicture(window_, "tool-log.bmp"), 8u);

  SendMessageW(window_, kShowTabMessage, kDataFilesTab, 0);
  Select(control::kFindingsList, 0);
  SetWindowTextW(Item(control::kQuestionBox), L"水野千歳");
  Click(control::kAsk);
  LetItPaint(window_);
  EXPECT_GT(SaveWindowPicture(window_, "tool-data.bmp"), 8u);

  OpenPage(dir_.dir() + "booklookup-pages\\9784991234118.html");
  SetWindowTextW(Item(control::kIsbnBox), L"9784991234507");
  Click(control::kShowPage);
  LetItPaint(window_);
  EXPECT_GT(SaveWindowPicture(window_, "tool-page.bmp"), 8u);
}

}  // namespace
}  // namespace bk::tool
