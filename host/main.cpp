// kuraloq.exe, the stand-in host: runs a lookup plug-in outside the
// cataloguing program and prints what it found.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/dialog_watcher.h"
#include "host/options.h"
#include "host/run_tally.h"
#include "host/system_message.h"
#include "platform/files.h"
#include "record/describe_record.h"
#include "record/result_line.h"
#include "record/work_files.h"
#include "text/lines.h"
#include "text/utf8.h"

namespace {

using GetInfoFn = void(__stdcall*)(std::uint32_t, char*, char*, char*, char*, char*, std::uint32_t);
using LookupFn = void(__stdcall*)(const char*, const char*, const char*);

constexpr char kUsage[] =
    "usage: kuraloq.exe [options] PLUGIN.dll WORKDIR [CODE...]\n"
    "Loads the lookup plug-in PLUGIN.dll, has it look the codes up with WORKDIR as its\n"
    "working folder, and prints each book of the result file, then a summary.\n"
    "  --codes FILE        the codes text is the content of FILE (one code a line)\n"
    "  --pages DIR         serve pages from DIR\\<code>.html instead of the web\n"
    "  --redirect BASE     fetch page-host addresses from BASE (e.g. http://127.0.0.1:8080)\n"
    "  --offline-from N    the N-th connection check and the later ones fail\n"
    "  --delay MS          wait MS milliseconds before each download\n"
    "  --hold DIR          before the N-th download, create DIR\\held-N and wait for DIR\\go-N\n"
    "  --result PATH       the result file (default WORKDIR\\result.txt)\n"
    "  --trace             log every service call to stderr\n"
    "  --runs N            look the codes up N times in this process\n"
    "  --post-quit         ask to quit before the run; tell whether the request survived it\n"
    "  --nested-call PATH  call the plug-in again, from a window message during the run\n"
    "  --log               after the summary, print the plug-in's run log (WORKDIR\\booklookup-log.txt)\n"
    "  --utf8              write UTF-8 to a file or a pipe (default: code page 932, as type and\n"
    "                      findstr read it); a console window always shows the characters\n"
    "  --help              print this and exit\n"
    "Each failed download is told on stderr. On the virtual display of tools/wine-run.sh\n"
    "the plug-in's dialogs are answered and told on stderr as \"dialog: <text>\".\n"
    "Exit status: 0 a book was found, or no code was given; 1 no code gave a book;\n"
    "2 a usage error, or the plug-in cannot be loaded; 3 the run ended on an error.\n";

struct CommandLine {
  std::string plugin;
  std::string work_dir;
  std::string result_path;
  std::string codes;
  int runs = 1;
  bool post_quit = false;
  bool print_log = false;
};

struct NestedCall {
  LookupFn lookup = nullptr;
  std::string work_dir;
} g_nested;

void Print(const std::string& utf8) { bk::host::Write(bk::platform::Stream::kOut, utf8); }

// message is UTF-8: the paths and texts of the command line, code page 932,
// are converted for the terminal.
[[noreturn]] void Fail(const std::string& message) {
  bk::host::Write(bk::platform::Stream::kErr, "kuraloq: " + message + "\n");
  std::exit(bk::host::kExitUsage);
}

[[noreturn]] void UsageError(const std::string& message) {
  Fail(message + " (kuraloq.exe --help lists the options)");
}

int NumberArgument(const std::string& option, const std::string& text, int least) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < least || value > INT_MAX) {
    UsageError(option + " needs a number of at least " + std::to_string(least) + ", not \"" + bk::AnsiToUtf8(text) +
               "\"");
  }
  return static_cast<int>(value);
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

CommandLine Parse(int argc, char** argv) {
  bk::host::Options& options = bk::host::HostOptions();
  CommandLine line;
  std::vector<std::string> positional;
  std::string codes_file;
  const std::map<std::string, std::string*> text_options = {
      {"--codes", &codes_file},          {"--pages", &options.pages_dir},
      {"--redirect", &options.redirect_base}, {"--result", &line.result_path},
      {"--nested-call", &options.nested_result}, {"--hold", &options.hold_dir}};
  const std::map<std::string, std::pair<int*, int>> number_options = {
      {"--offline-from", {&options.offline_from, 0}},
      {"--delay", {&options.download_delay_ms, 0}},
      {"--runs", {&line.runs, 1}}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto text = text_options.find(arg);
    const auto number = number_options.find(arg);
    if (arg == "--help" || arg == "-h" || arg == "/?") {
      Print(kUsage);
      std::exit(0);
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--post-quit") {
      line.post_quit = true;
    } else if (arg == "--log") {
      line.print_log = true;
    } else if (arg == "--utf8") {
      // Taken before the parse, so that its own errors are written so too.
    } else if ((text != text_options.end() || number != number_options.end()) && i + 1 == argc) {
      UsageError(bk::AnsiToUtf8(arg) + " needs a value");
    } else if (text != text_options.end()) {
      *text->second = argv[++i];
    } else if (number != number_options.end()) {
      *number->second.first = NumberArgument(arg, argv[++i], number->second.second);
    } else if (arg.rfind("--", 0) == 0) {
      UsageError("unknown option " + bk::AnsiToUtf8(arg));
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() < 2) UsageError("the plug-in and the working folder are needed");
  if (!options.pages_dir.empty() && !IsFolder(options.pages_dir)) {
    Fail("--pages " + bk::AnsiToUtf8(options.pages_dir) + ": there is no such folder");
  }
  if (!options.hold_dir.empty() && !IsFolder(options.hold_dir)) {
    Fail("--hold " + bk::AnsiToUtf8(options.hold_dir) + ": there is no such folder");
  }
  line.plugin = positional[0];
  line.work_dir = positional[1];
  if (line.work_dir.empty()) UsageError("the working folder is an empty text");
  if (line.work_dir.back() != '\\' && line.work_dir.back() != '/') line.work_dir += '\\';
  if (line.result_path.empty()) line.result_path = line.work_dir + "result.txt";
  if (!codes_file.empty()) {
    try {
      line.codes = bk::platform::ReadWholeFile(codes_file);
    } catch (const bk::platform::FileError& error) {
      Fail("--codes: " + bk::AnsiToUtf8(error.what()));
    }
  }
  for (std::size_t i = 2; i < positional.size(); ++i) line.codes += positional[i] + "\r\n";
  return line;
}

void CALLBACK CallPluginAgain(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const std::string& result = bk::host::HostOptions().nested_result;
  g_nested.lookup(g_nested.work_dir.c_str(), result.c_str(), "nested");
  bk::host::Write(bk::platform::Stream::kErr, std::string("nested DownlaodFunc returned; its result file ") +
                                                  (bk::platform::FileExists(result) ? "is there" : "is absent") + "\n");
}

void PrintInfo(GetInfoFn get_info) {
  char name[256], description[256], credit[256], version[256], kind[256];
  get_info(0, name, description, credit, version, kind, sizeof name);
  Print("Plug-in: " + bk::AnsiToUtf8(description) + " (entry " + name + ", version " + version +
        ", kind " + kind + ")\n" + bk::AnsiToUtf8(credit) + "\n");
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
    Print("Cannot read the result file: " + bk::AnsiToUtf8(error.what()) + "\n");
    return 0;
  }
  const std::vector<std::string_view> lines = bk::SplitLines(bytes);
  Print("Result file " + bk::AnsiToUtf8(path) + ": " + std::to_string(lines.size()) + " book(s)\n");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Print("\nBook " + std::to_string(i + 1) + "\n" + bk::DescribeFields(bk::ParseResultLine(lines[i])));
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
    Print("\nNo run log: " + bk::AnsiToUtf8(error.what()) + "\n");
    return;
  }
  std::string text = bk::AnsiToUtf8(bytes);
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  Print("\nRun log " + bk::AnsiToUtf8(path) + ":\n" + text);
}

// One call of the plug-in, its books and its summary; answers the exit status.
int LookUp(LookupFn lookup, const CommandLine& line) {
  bk::host::CurrentRun() = {};
  const ULONGLONG before = LastWriteTime(line.result_path);
  std::fflush(stdout);
  lookup(line.work_dir.c_str(), line.result_path.c_str(), line.codes.c_str());
  const ULONGLONG after = LastWriteTime(line.result_path);
  bk::host::RunOutcome outcome;
  outcome.codes_asked = static_cast<int>(bk::SplitLines(line.codes).size());
  outcome.result_written = after != 0 && after != before;
  if (outcome.result_written) {
    outcome.books = PrintResults(line.result_path);
  } else {
    Print("No result file was written.\n");
  }
  Print(bk::host::Summary(bk::host::CurrentRun(), outcome));
  if (line.print_log) PrintRunLog(line.work_dir);
  return bk::host::ExitStatus(outcome);
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (bk::platform::AsksForUtf8(argc, argv)) bk::host::HostOptions().file_text = bk::platform::FileText::kUtf8;
  const CommandLine line = Parse(argc, argv);
  HMODULE plugin = LoadLibraryA(line.plugin.c_str());
  if (plugin == nullptr) {
    const std::string reason = bk::host::ErrorReason(GetLastError());
    Fail("cannot load " + bk::AnsiToUtf8(line.plugin) + ": " + reason);
  }
  const auto get_info = reinterpret_cast<GetInfoFn>(reinterpret_cast<void*>(GetProcAddress(plugin, "funcGetInfo")));
  const auto lookup = reinterpret_cast<LookupFn>(reinterpret_cast<void*>(GetProcAddress(plugin, "DownlaodFunc")));
  if (get_info == nullptr || lookup == nullptr) {
    Fail("cannot use " + bk::AnsiToUtf8(line.plugin) + ": it does not export funcGetInfo and DownlaodFunc");
  }

  PrintInfo(get_info);
  bk::host::AnswerDialogsOnVirtualDisplay();
  if (!bk::host::HostOptions().nested_result.empty()) {
    g_nested = {lookup, line.work_dir};
    SetTimer(nullptr, 0, 10, CallPluginAgain);
  }
  // A quit request made while the plug-in runs must survive the run's own
  // message processing, or the host could not be closed during a lookup.
  if (line.post_quit) PostQuitMessage(7);
  int status = 0;
  for (int run = 0; run < line.runs; ++run) status = std::max(status, LookUp(lookup, line));
  if (line.post_quit) {
    MSG msg;
    const bool kept = PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && msg.wParam == 7;
    Print(kept ? "The quit request is still queued.\n" : "The quit request was lost.\n");
  }
  std::fflush(stdout);
  FreeLibrary(plugin);
  return status;
}
