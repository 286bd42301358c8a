// kuraloq.exe, the stand-in host: runs a lookup plug-in outside the
// cataloguing program and prints what it found.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/command_line.h"
#include "host/dialog_watcher.h"
#include "host/messages.h"
#include "host/options.h"
#include "host/run_tally.h"
#include "host/system_message.h"
#include "platform/files.h"
#include "record/describe_record.h"
#include "record/result_line.h"
#include "record/work_files.h"
#include "text/command_line.h"
#include "text/fill_places.h"
#include "text/lines.h"
#include "text/utf8.h"

namespace {

using GetInfoFn = void(__stdcall*)(std::uint32_t, char*, char*, char*, char*, char*, std::uint32_t);
using LookupFn = void(__stdcall*)(const char*, const char*, const char*);
using bk::platform::FileText;

struct NestedCall {
  LookupFn lookup = nullptr;
  std::string work_dir;
} g_nested;

void Print(const std::string& utf8) { bk::host::Write(bk::platform::Stream::kOut, utf8); }

// Tells the error that ends the program; answers its status.
int Fail(std::string_view message) {
  return bk::WriteReply(bk::host::Failure(message), bk::host::HostOptions().file_text);
}

void CALLBACK CallPluginAgain(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const std::string& result = bk::host::HostOptions().nested_result;
  g_nested.lookup(g_nested.work_dir.c_str(), result.c_str(), "nested");
  const bool written = bk::platform::FileExists(result);
  bk::host::Write(bk::platform::Stream::kErr,
                  std::string(written ? bk::host::kNestedResultThere : bk::host::kNestedResultAbsent));
}

void PrintInfo(GetInfoFn get_info) {
  char name[256], description[256], credit[256], version[256], kind[256];
  get_info(0, name, description, credit, version, kind, sizeof name);
  Print(bk::FillPlaces(bk::host::kPluginInfo,
                       {bk::AnsiToUtf8(description), name, version, kind, bk::AnsiToUtf8(credit)}));
}

// When the file was last written; 0 when there is no file. Tells a result
// file this run wrote from one it could not remove.
ULONGLONG LastWriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

// Prints the books of the result file; answers their number.
int PrintResults(const std::string& path) {
  std::string bytes;
  try {
    bytes = bk::platform::ReadWholeFile(path);
  } catch (const bk::platform::FileError& error) {
    Print(bk::FillPlaces(bk::host::kResultUnreadable, {bk::AnsiToUtf8(error.what())}));
    return 0;
  }
  const std::vector<std::string_view> lines = bk::SplitLines(bytes);
  Print(bk::FillPlaces(bk::host::kResultFile, {bk::AnsiToUtf8(path), std::to_string(lines.size())}));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Print(bk::FillPlaces(bk::host::kBookHeading, {std::to_string(i + 1)}) +
          bk::DescribeFields(bk::ParseResultLine(lines[i])));
  }
  return static_cast<int>(lines.size());
}

// The plug-in's own log of the run, in UTF-8, to be compared with the
// summary by eye.
void PrintRunLog(const std::string& work_dir) {
  const std::string path = work_dir + std::string(bk::kRunLogFile);
  std::string bytes;
  try {
    bytes = bk::platform::ReadWholeFile(path);
  } catch (const bk::platform::FileError& error) {
    Print(bk::FillPlaces(bk::host::kNoRunLog, {bk::AnsiToUtf8(error.what())}));
    return;
  }
  std::string text = bk::AnsiToUtf8(bytes);
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  Print(bk::FillPlaces(bk::host::kRunLogHeading, {bk::AnsiToUtf8(path)}) + text);
}

// One call of the plug-in, its books and its summary; answers the exit status.
int LookUp(LookupFn lookup, const bk::host::Request& request) {
  bk::host::CurrentRun() = {};
  const ULONGLONG before = LastWriteTime(request.result_path);
  std::fflush(stdout);
  lookup(request.work_dir.c_str(), request.result_path.c_str(), request.codes.c_str());
  const ULONGLONG after = LastWriteTime(request.result_path);
  bk::host::RunOutcome outcome;
  outcome.codes_asked = static_cast<int>(bk::SplitLines(request.codes).size());
  outcome.result_written = after != 0 && after != before;
  if (outcome.result_written) {
    outcome.books = PrintResults(request.result_path);
  } else {
    Print(std::string(bk::host::kNoResultFile));
  }
  Print(bk::host::Summary(bk::host::CurrentRun(), outcome));
  if (request.print_log) PrintRunLog(request.work_dir);
  return bk::host::ExitStatus(outcome);
}

// Loads the plug-in and calls it as the request says; answers the exit status.
int Run(const bk::host::Request& request) {
  HMODULE plugin = LoadLibraryA(request.plugin.c_str());
  if (plugin == nullptr) {
    const std::string reason = bk::host::ErrorReason(GetLastError());
    return Fail(bk::FillPlaces(bk::host::kCannotLoad, {bk::AnsiToUtf8(request.plugin), reason}));
  }
  const auto get_info = reinterpret_cast<GetInfoFn>(reinterpret_cast<void*>(GetProcAddress(plugin, "funcGetInfo")));
  const auto lookup = reinterpret_cast<LookupFn>(reinterpret_cast<void*>(GetProcAddress(plugin, "DownlaodFunc")));
  if (get_info == nullptr || lookup == nullptr) {
    return Fail(bk::FillPlaces(bk::host::kNoExports, {bk::AnsiToUtf8(request.plugin)}));
  }

  PrintInfo(get_info);
  bk::host::AnswerDialogsOnVirtualDisplay();
  if (!request.services.nested_result.empty()) {
    g_nested = {lookup, request.work_dir};
    SetTimer(nullptr, 0, 10, CallPluginAgain);
  }
  // A quit request made while the plug-in runs must survive the run's own
  // message processing, or the host could not be closed during a lookup.
  if (request.post_quit) PostQuitMessage(7);
  int status = 0;
  for (int run = 0; run < request.runs; ++run) status = std::max(status, LookUp(lookup, request));
  if (request.post_quit) {
    MSG msg;
    const bool kept = PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && msg.wParam == 7;
    Print(std::string(kept ? bk::host::kQuitKept : bk::host::kQuitLost));
  }
  std::fflush(stdout);
  FreeLibrary(plugin);
  return status;
}

// What the command line asks for, done; answers the exit status.
int Respond(bk::Parsed<bk::host::Request> parsed, FileText file_text) {
  if (const auto* reply = std::get_if<bk::UsageReply>(&parsed)) return bk::WriteReply(*reply, file_text);
  bk::host::Request& request = std::get<bk::host::Request>(parsed);
  if (const auto missing = bk::host::MissingFolder(request.services)) return bk::WriteReply(*missing, file_text);
  if (const auto unreadable = bk::host::ReadCodesFile(request)) return bk::WriteReply(*unreadable, file_text);
  request.services.file_text = file_text;
  bk::host::HostOptions() = request.services;
  return Run(request);
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  const FileText file_text = bk::platform::AsksForUtf8(argc, argv) ? FileText::kUtf8 : FileText::kAnsi;
  return Respond(bk::host::ParseCommandLine(argc, argv), file_text);
}
