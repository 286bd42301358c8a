#include "e2e_harness.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "record/result_line.h"
#include "plugin/wait_window.h"
#include "testsupport/temp_dir.h"
#include "testsupport/time_scale.h"
#include "text/lines.h"

namespace bk::e2e {
namespace {

constexpr int kMessageBoxIconId = 0x0440;  // the icon of the system's message boxes

// One command-line argument; a trailing backslash is doubled so that it does
// not escape the closing quote.
std::string Quote(const std::string& arg) {
  const bool trailing_backslash = !arg.empty() && arg.back() == '\\';
  return "\"" + arg + (trailing_backslash ? "\\" : "") + "\"";
}

BOOL CALLBACK CountButton(HWND child, LPARAM count) {
  char name[32];
  GetClassNameA(child, name, sizeof name);
  if (lstrcmpiA(name, "Button") == 0 && IsWindowVisible(child)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

bool CentredOnScreen(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  const int dx = (frame.left + frame.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2;
  const int dy = (frame.top + frame.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2;
  return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

// Reads, records and answers the dialog that is open, if any.
void AnswerDialog(std::set<HWND>& answered, std::vector<Dialog>& dialogs) {
  HWND dialog = FindWindowA("#32770", nullptr);
  if (dialog == nullptr || !IsWindowVisible(dialog)) return;
  if (answered.count(dialog) == 0) {
    char text[2048] = "";
    GetDlgItemTextA(dialog, 0xFFFF, text, sizeof text);
    int buttons = 0;
    EnumChildWindows(dialog, CountButton, reinterpret_cast<LPARAM>(&buttons));
    // Only what was read from a dialog still open counts.
    if (!IsWindow(dialog)) return;
    answered.insert(dialog);
    dialogs.push_back({text, GetDlgItem(dialog, kMessageBoxIconId) != nullptr, buttons, CentredOnScreen(dialog)});
  }
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

// "n/m": a code's place in the run, as the counter shows it.
bool IsCounter(std::string_view text) {
  const std::size_t slash = text.find('/');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return slash != std::string_view::npos && digits(text.substr(0, slash)) && digits(text.substr(slash + 1));
}

// Records the wait window's counter; presses Stop once it shows stop_at.
void WatchWaitWindow(const std::string& stop_at, bool& stopped, HostRun& run) {
  HWND window = FindWindowA(kWaitWindowClass, nullptr);
  if (window == nullptr || !IsWindowVisible(window)) return;
  RECT client;
  GetClientRect(window, &client);
  run.wait_client_width = client.right;
  run.wait_client_height = client.bottom;
  run.wait_topmost = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  run.wait_centred = CentredOnScreen(window);
  std::vector<std::string>& counters = run.counters;
  // Read without a message: the run's thread answers messages only between
  // codes, and the Stop press must not wait for that.
  // Wine reads another process's window text from its server, and a window
  // that goes away meanwhile leaves the buffer undefined: only what is still
  // there afterwards and reads as a counter counts.
  char text[64] = "";
  const HWND label = GetDlgItem(window, wait_window_id::lblCount);
  const int length = GetWindowTextA(label, text, sizeof text);
  if (length <= 0 || !IsWindow(label) || !IsCounter(std::string_view(text, length))) return;
  const std::string counter(text, length);
  if (counters.empty() || counters.back() != counter) counters.push_back(counter);
  if (!stopped && !stop_at.empty() && stop_at == counter) {
    HWND button = GetDlgItem(window, wait_window_id::BtnStop);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(wait_window_id::BtnStop, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    stopped = true;
  }
}

}  // namespace

std::string WindowsPath(const std::string& unix_path) {
  std::string path = "Z:" + unix_path;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

Sandbox::Sandbox(const std::string& name, const std::string& host_exe, const std::string& exe_name) {
  char current[MAX_PATH];
  GetCurrentDirectoryA(sizeof current, current);
  const std::string root = std::string(current) + "\\e2e";
  CreateDirectoryA(root.c_str(), nullptr);
  dir = root + "\\" + name + "\\";
  // Start from nothing: a previous run's files must not count. Removed here
  // rather than by a command, which is a Wine program start of its own.
  std::error_code ignored;
  std::filesystem::remove_all(dir.substr(0, dir.size() - 1), ignored);
  CreateDirectoryA(dir.c_str(), nullptr);
  work_dir = dir + "work\\";
  pages_dir = dir + "pages";
  CreateDirectoryA(work_dir.c_str(), nullptr);
  CreateDirectoryA(pages_dir.c_str(), nullptr);
  host_path = dir + exe_name;
  EXPECT_TRUE(CopyFileA(WindowsPath(host_exe).c_str(), host_path.c_str(), FALSE)) << host_path;
}

void Sandbox::AddSamplePage(const std::string& code, const std::string& as_code) const {
  const std::string source = WindowsPath(std::string(BK_SOURCE_DIR) + "/sample-site/" + code + ".html");
  const std::string target = pages_dir + "\\" + (as_code.empty() ? code : as_code) + ".html";
  EXPECT_TRUE(CopyFileA(source.c_str(), target.c_str(), FALSE)) << source;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> ResultLines(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(bytes)) lines.emplace_back(line);
  return lines;
}

std::string FieldOf(const std::string& line, int index) {
  EXPECT_EQ(SplitResultLine(line).size(), static_cast<std::size_t>(kColumnCount)) << line;
  return ParseResultLine(line)[index];
}

int HostRun::Calls(const std::string& prefix) const {
  int count = 0;
  for (std::string_view line : SplitLines(output)) {
    if (line.substr(0, prefix.size()) == prefix) ++count;
  }
  return count;
}

HostRun RunHost(const Sandbox& sandbox, const std::vector<std::string>& args, const std::vector<std::string>& codes,
                const RunControl& control) {
  std::string command = Quote(sandbox.host_path) + " --trace --utf8";
  // A run whose wait window is read is held at each download until the
  // window has been read there: the counter is seen at every code however
  // slowly the run goes, and Stop is pressed at a known code.
  const bool hold = !control.stop_at_counter.empty();
  const std::string hold_dir = sandbox.dir + "hold";
  if (hold) {
    CreateDirectoryA(hold_dir.c_str(), nullptr);
    command += " --hold " + Quote(hold_dir);
  }
  for (const std::string& arg : args) command += " " + Quote(arg);
  command += " " + Quote(WindowsPath(BK_PLUGIN_DLL)) + " " + Quote(sandbox.work_dir);
  for (const std::string& code : codes) command += " " + Quote(code);

  const std::string output_path = sandbox.dir + "host-output.txt";
  const std::string errors_path = sandbox.dir + "host-errors.txt";
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE output = CreateFileA(output_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  HANDLE errors = CreateFileA(errors_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output;
  startup.hStdError = errors;
  PROCESS_INFORMATION process = {};
  HostRun run;
  // The tests run on the virtual display, whose marker the host inherits.
  SetEnvironmentVariableA("BK_VIRTUAL_DISPLAY", control.host_answers_dialogs ? "1" : nullptr);
  const BOOL started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      sandbox.dir.c_str(), &startup, &process);
  CloseHandle(output);
  CloseHandle(errors);
  if (!started) {
    ADD_FAILURE() << "cannot start " << command;
    return run;
  }
  std::set<HWND> answered;
  bool stopped = false;
  int download = 1;  // the next held download
  const DWORD start = GetTickCount();
  while (WaitForSingleObject(process.hProcess, 10) == WAIT_TIMEOUT) {
    if (!control.host_answers_dialogs) AnswerDialog(answered, run.dialogs);
    const std::string number = std::to_string(download);
    if (!hold) {
      WatchWaitWindow(control.stop_at_counter, stopped, run);
    } else if (FileExists(hold_dir + "\\held-" + number)) {
      WatchWaitWindow(control.stop_at_counter, stopped, run);
      test::WriteFileBytes(hold_dir + "\\go-" + number, "");
      ++download;
    }
    if (GetTickCount() - start > test::ScaledMs(control.timeout_ms)) {
      TerminateProcess(process.hProcess, 99);
      ADD_FAILURE() << "the host did not finish: " << command;
    }
  }
  DWORD exit_code = 0;
  GetExitCodeProcess(process.hProcess, &exit_code);
  run.exit_code = static_cast<int>(exit_code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  run.errors = ReadFileBytes(errors_path);
  run.output = ReadFileBytes(output_path) + run.errors;
  return run;
}

}  // namespace bk::e2e
