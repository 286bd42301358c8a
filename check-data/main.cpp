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

// A name, label or code from the command line in code page 932. Windows
// hands the arguments over in the ANSI code page already; elsewhere the
// terminal gives UTF-8.
std::string TextArgument(const char* arg) {
#ifdef _WIN32
  return arg;
#else
  return bk::Utf8ToAnsi(arg);
#endif
}

struct Request {
  std::string question;  // "", "--author", "--label" or "--publisher"
  std::vector<std::string> values;
  std::string settings;
  bool has_settings = false;
  bool has_work_dir = false;
  std::string work_dir;
};

// How many values each option takes.
int ValuesOf(std::string_view option) {
  if (option == "--label") return 2;
  if (option == "--author" || option == "--publisher" || option == "--settings") return 1;
  return -1;
}

bool Parse(int argc, char** argv, Request& request) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.empty() && arg[0] == '-') {
      const int count = ValuesOf(arg);
      if (count < 0 || i + count >= argc) return false;
      if (arg == "--settings") {
        if (request.has_settings) return false;
        request.has_settings = true;
        request.settings = argv[++i];
        continue;
      }
      if (!request.question.empty()) return false;
      request.question = arg;
      for (int k = 0; k < count; ++k) request.values.push_back(TextArgument(argv[++i]));
    } else if (!request.has_work_dir) {
      request.has_work_dir = true;
      request.work_dir = arg;
    } else {
      return false;
    }
  }
  return request.question.empty() || !request.has_settings;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  if (!Parse(argc, argv, request)) {
    Print(Stream::kErr, bk::check::kUsage);
    return 2;
  }
  if (request.has_work_dir && !bk::platform::DirectoryExists(request.work_dir)) {
    Print(Stream::kErr, bk::check::Fill(bk::check::kNoFolder, {request.work_dir}) + "\n");
    return 2;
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
    const std::string settings = request.has_settings
                                     ? request.settings
                                     : work_dir + std::string(bk::kSettingsFile);
    outcome = bk::check::CheckWorkDir(work_dir, settings);
  }
  Print(Stream::kOut, outcome.text);
  return outcome.status;
}
