// check-data: tells what the plug-in makes of the data files in a working
// folder (AuthDB.dat, PubDB.dat, LabelsDB.dat, pelto.dat, Setting.ini), or
// where one name, label or code is found and what is stored for it.
#include <string>
#include <string_view>
#include <vector>

#include "check-data/check_work_dir.h"
#include "check-data/messages.h"
#include "check-data/queries.h"
#include "check-data/report.h"
#include "platform/console.h"
#include "platform/files.h"
#include "record/record_defaults.h"
#include "text/folder_path.h"
#include "text/utf8.h"

namespace {

using bk::platform::Stream;

void Print(Stream stream, std::string_view ansi) {
  bk::platform::WriteUtf8(stream, bk::AnsiToUtf8(ansi));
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
  bool help = false;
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
constexpr Option kOptions[] = {
    {"--author", 1, bk::check::kNameValue},
    {"--label", 2, bk::check::kLabelValues},
    {"--publisher", 1, bk::check::kCodeValue},
    {"--settings", 1, bk::check::kSettingsValue},
};

// The request, or the message that says what is wrong with it.
std::string Parse(int argc, char** argv, Request& request) {
  using bk::check::Fill;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      request.help = true;
      continue;
    }
    if (arg.empty() || arg[0] != '-') {
      if (request.has_work_dir) return Fill(bk::check::kOneFolder, {TextArgument(argv[i])});
      request.has_work_dir = true;
      request.work_dir = arg;
      continue;
    }
    const Option* option = nullptr;
    for (const Option& o : kOptions) {
      if (o.name == arg) option = &o;
    }
    if (option == nullptr) return Fill(bk::check::kUnknownOption, {TextArgument(argv[i])});
    if (i + option->values >= argc) {
      return Fill(bk::check::kNeedsValue, {std::string(arg), std::string(option->what)});
    }
    if (arg == "--settings") {
      request.has_settings = true;
      request.settings = argv[++i];
      continue;
    }
    if (!request.question.empty()) return std::string(bk::check::kOneQuestion);
    request.question = arg;
    for (int k = 0; k < option->values; ++k) request.values.push_back(TextArgument(argv[++i]));
  }
  if (!request.question.empty() && request.has_settings) {
    return std::string(bk::check::kSettingsInQuestion);
  }
  return {};
}

int UsageError(const std::string& message) {
  Print(Stream::kErr, message + std::string(bk::check::kSeeHelp) + "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  if (const std::string error = Parse(argc, argv, request); !error.empty())
    return UsageError(error);
  if (request.help) {
    Print(Stream::kOut, bk::check::kUsage);
    return 0;
  }
  if (request.has_work_dir && !bk::platform::DirectoryExists(request.work_dir)) {
    return UsageError(
        bk::check::Fill(bk::check::kNoFolder, {TextArgument(request.work_dir.c_str())}));
  }
  const std::string work_dir = bk::WithTrailingSeparator(request.work_dir);
  bk::check::Outcome outcome;
  if (request.question == "--author") {
    outcome = bk::check::AskAuthor(work_dir, request.values[0]);
  } else if (request.question == "--label") {
    outcome = bk::check::AskLabel(work_dir, request.values[0], request.values[1]);
  } else if (request.question == "--publisher") {
    outcome = bk::check::AskPublisher(work_dir, request.values[0]);
  } else {
    const std::string settings =
        request.has_settings ? request.settings : work_dir + std::string(bk::kSettingsFile);
    outcome = bk::check::CheckWorkDir(work_dir, settings);
  }
  Print(Stream::kOut, outcome.text);
  return outcome.status;
}
