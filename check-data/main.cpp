// check-data: tells what the plug-in makes of the data files in a working
// folder (AuthDB.dat, PubDB.dat, LabelsDB.dat, pelto.dat, Setting.ini), or
// where one name, label or code is found and what is stored for it.
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "check-data/check_work_dir.h"
#include "check-data/messages.h"
#include "check-data/queries.h"
#include "check-data/report.h"
#include "contributors/author_dictionary.h"
#include "contributors/label_dictionary.h"
#include "contributors/publisher_dictionary.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/lone_console.h"
#include "text/command_line.h"
#include "text/folder_path.h"
#include "text/utf8.h"

namespace {

using bk::platform::FileText;
using bk::platform::Stream;

// Writes code page 932 text in the form the stream takes.
void PrintAnsi(Stream stream, std::string_view ansi, FileText file_text) {
  bk::platform::WriteText(stream, bk::AnsiToUtf8(ansi), file_text);
}

// A name, label, code or folder from the command line in code page 932, as
// the report is written. Windows hands the arguments over in the ANSI code
// page already; elsewhere the terminal gives UTF-8. Paths are used as given.
std::string TextArgument(const char* arg) {
#ifdef _WIN32
  return arg;
#else
  return bk::Utf8ToAnsi(arg);
#endif
}

struct Request {
  bool notes = false;
  std::string question;  // "", "--author", "--label" or "--publisher"
  std::vector<std::string> values;
  std::string settings;
  bool has_settings = false;
  bool has_work_dir = false;
  std::string work_dir;
};

// What each option takes after it: how many values, named for the message
// when they are missing.
struct Option {
  std::string_view name;
  int values;
  std::string_view what;
};
const Option kOptions[] = {
    {"--author", 1, bk::check::kNameValue},
    {"--label", 2, bk::check::kLabelValues},
    {"--publisher", 1, bk::check::kCodeValue},
    {"--settings", 1, bk::check::kSettingsValue},
};

// What is wrong with the command line (code page 932), and where to find
// the help.
bk::UsageReply Mistake(const std::string& ansi) {
  return bk::MistakeReply(bk::AnsiToUtf8(ansi + bk::check::kSeeHelp + "\n"), bk::check::kUsageError);
}

// The request the arguments make, or the help or the usage error in its
// place. The help is given when nothing else on the command line is wrong.
bk::Parsed<Request> ParseCommandLine(int argc, char** argv) {
  using bk::check::FillQuoted;
  Request request;
  bool help = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (bk::AsksForHelp(arg)) {
      help = true;
      continue;
    }
    if (arg == "--notes") {
      request.notes = true;
      continue;
    }
    if (arg == "--utf8") continue;  // taken before the parse, so that its own errors are written so too
    if (arg.empty() || arg[0] != '-') {
      if (request.has_work_dir) return Mistake(FillQuoted(bk::check::kOneFolder, {TextArgument(argv[i])}));
      request.has_work_dir = true;
      request.work_dir = arg;
      continue;
    }
    const Option* option = nullptr;
    for (const Option& o : kOptions) {
      if (o.name == arg) option = &o;
    }
    if (option == nullptr) return Mistake(FillQuoted(bk::check::kUnknownOption, {TextArgument(argv[i])}));
    if (i + option->values >= argc) {
      return Mistake(FillQuoted(bk::check::kNeedsValue, {std::string(arg), std::string(option->what)}));
    }
    if (arg == "--settings") {
      request.has_settings = true;
      request.settings = argv[++i];
      continue;
    }
    if (!request.question.empty()) return Mistake(bk::check::kOneQuestion);
    request.question = arg;
    for (int k = 0; k < option->values; ++k) request.values.push_back(TextArgument(argv[++i]));
  }
  if (!request.question.empty() && request.has_settings) return Mistake(bk::check::kSettingsInQuestion);
  if (help) return bk::HelpReply(bk::AnsiToUtf8(bk::check::kUsage));
  return request;
}

// What is wrong with the Setting.ini named: the host's file, never a folder.
std::string SettingsError(const std::string& path) {
  const std::string shown = TextArgument(path.c_str());
  if (bk::platform::DirectoryExists(path)) return bk::check::FillQuoted(bk::check::kSettingsIsFolder, {shown});
  if (!bk::platform::FileExists(path)) return bk::check::FillQuoted(bk::check::kNoSettingsFile, {shown});
  return {};
}

// The error when the working folder or the Setting.ini named is not there.
std::optional<bk::UsageReply> MissingPath(const Request& request) {
  if (request.has_work_dir && !bk::platform::DirectoryExists(request.work_dir)) {
    return Mistake(bk::check::FillQuoted(bk::check::kNoFolder, {TextArgument(request.work_dir.c_str())}));
  }
  if (request.has_settings) {
    if (const std::string error = SettingsError(request.settings); !error.empty()) return Mistake(error);
  }
  return std::nullopt;
}

// The file a question reads.
std::string_view FileOf(const std::string& question) {
  if (question == "--author") return bk::kAuthorDictionaryFile;
  if (question == "--label") return bk::kLabelDictionaryFile;
  return bk::kPublisherDictionaryFile;
}

bk::check::Outcome Answer(const Request& request, const std::string& work_dir) {
  if (request.question == "--author") return bk::check::AskAuthor(work_dir, request.values[0]);
  if (request.question == "--label") return bk::check::AskLabel(work_dir, request.values[0], request.values[1]);
  if (request.question == "--publisher") return bk::check::AskPublisher(work_dir, request.values[0]);
  bk::check::CheckOptions options;
  if (request.has_settings) options.settings = request.settings;
  options.all_notes = request.notes;
  return bk::check::CheckWorkDir(work_dir, options);
}

// What check-data does for the request; answers the exit status.
int Run(const Request& request, bool owns_console, FileText file_text) {
  const std::string work_dir = bk::WithTrailingSeparator(request.work_dir);
  bk::check::Outcome outcome;
  try {
    outcome = Answer(request, work_dir);
  } catch (const std::bad_alloc&) {
    // A question is about one file; the checks of a whole folder say which
    // file themselves.
    PrintAnsi(Stream::kOut,
              bk::check::FillQuoted(bk::check::kOutOfMemoryIn, {std::string(FileOf(request.question))}) + "\n",
              file_text);
    return bk::check::kOutOfMemory;
  }
  // Double-clicked where the program's folder is no working folder: the
  // window shows what the program is for rather than that nothing is here.
  if (owns_console && !request.has_work_dir && outcome.status == bk::check::kNoDataFiles) {
    PrintAnsi(Stream::kOut, bk::check::kUsage, file_text);
    return outcome.status;
  }
  PrintAnsi(Stream::kOut, outcome.text, file_text);
  return outcome.status;
}

// What the command line asks for, done; answers the exit status.
int Respond(const bk::Parsed<Request>& parsed, bool owns_console, FileText file_text) {
  if (const auto* reply = std::get_if<bk::UsageReply>(&parsed)) return bk::WriteReply(*reply, file_text);
  const Request& request = std::get<Request>(parsed);
  if (const auto missing = MissingPath(request)) return bk::WriteReply(*missing, file_text);
  return Run(request, owns_console, file_text);
}

}  // namespace

int main(int argc, char** argv) {
  const FileText file_text = bk::platform::AsksForUtf8(argc, argv) ? FileText::kUtf8 : FileText::kAnsi;
  // Started from Explorer: the window would close before anyone read it.
  const bool owns_console = bk::platform::OwnsItsConsole(bk::platform::CurrentConsoleFacts());
  const int status = Respond(ParseCommandLine(argc, argv), owns_console, file_text);
  if (owns_console) bk::platform::WaitForKey(bk::platform::kPressAnyKey);
  return status;
}
