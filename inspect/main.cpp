// inspect-page: prints the record that a saved product page yields, and the
// result line the lookup run would write for it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "inspect/messages.h"
#include "inspect/page_encoding.h"
#include "inspect/page_record.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/lone_console.h"
#include "record/describe_record.h"
#include "record/record.h"
#include "record/result_line.h"
#include "record/site.h"
#include "runlog/notes.h"
#include "text/command_line.h"
#include "text/fill_places.h"
#include "text/folder_path.h"
#include "text/utf8.h"

namespace {

using bk::platform::FileText;
using bk::platform::Stream;
using namespace bk::inspect;

// What inspect-page is asked to do.
struct Request {
  bk::PageRequest page;
  bool raw = false;             // only the result line, as code page 932
  bool work_dir_named = false;  // else the page's folder
};

// A path as the user knows it, in UTF-8: on Windows the code page 932 path
// with backslashes, whichever separator it was given or joined with;
// elsewhere the bytes the terminal gave.
std::string PathForUser(std::string_view path) {
#ifdef _WIN32
  std::string shown = bk::AnsiToUtf8(path);
  for (char& c : shown) {
    if (c == '/') c = '\\';
  }
  return shown;
#else
  return std::string(path);
#endif
}

// The system's reason a file cannot be read, in the user's words where
// there are any.
std::string Reason(int error, const std::string& fallback) {
  if (error == ENOENT) return kNoFile;
  if (error == EACCES) return kNoPermission;
  return error != 0 ? std::strerror(error) : fallback;
}

std::string HelpText() {
  const std::string statuses = bk::ExitStatusList(kExitStatusHeading, kExitStatuses, "、", "");
  return bk::FillPlaces(kUsage, {bk::site::kImagePrefix, statuses});
}

bk::UsageReply Mistake(std::string_view message) {
  return bk::MistakeReply(bk::FillPlaces(kUsageMistake, {message}), kExitUsage);
}

// The request the arguments make, or the help or the usage error in its
// place. Started alone on a console of its own (from Explorer) with no page,
// the program shows its help: the window shows what the program is for.
bk::Parsed<Request> ParseCommandLine(int argc, char** argv, bool owns_console) {
  Request request;
  request.page.image_prefix = bk::site::kImagePrefix;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (bk::AsksForHelp(arg)) {
      return bk::HelpReply(HelpText());
    } else if (arg == "--raw") {
      request.raw = true;
    } else if (arg == "--utf8") {
      // Taken before the parse, so that its own errors are written so too.
    } else if (arg == "--prefix" || arg == "--isbn") {
      if (i + 1 == argc) return Mistake(bk::FillPlaces(kNeedsValue, {arg}));
      (arg == "--prefix" ? request.page.image_prefix : request.page.isbn) = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Mistake(bk::FillPlaces(kUnknownOption, {PathForUser(arg)}));
    } else if (request.page.page_path.empty()) {
      request.page.page_path = arg;
    } else if (!request.work_dir_named) {
      request.page.work_dir = bk::WithTrailingSeparator(arg);
      request.work_dir_named = true;
    } else {
      return Mistake(bk::FillPlaces(kTooMany, {PathForUser(arg)}));
    }
  }
  if (request.page.page_path.empty()) {
    if (owns_console) return bk::UsageReply{Stream::kOut, HelpText(), kExitUsage};
    return Mistake(kNoPage);
  }
  if (!request.work_dir_named) request.page.work_dir = bk::platform::FolderOf(request.page.page_path);
  return request;
}

// The error when the working folder named is not there.
std::optional<bk::UsageReply> MissingWorkDir(const Request& request) {
  if (!request.work_dir_named || bk::platform::DirectoryExists(request.page.work_dir)) return std::nullopt;
  return Mistake(bk::FillPlaces(kNoWorkDir, {PathForUser(request.page.work_dir)}));
}

class Inspector {
 public:
  explicit Inspector(FileText file_text) : file_text_(file_text) {}

  // Puts the page through the steps; answers the exit status.
  int Run(const Request& request) const;

 private:
  void Out(std::string_view utf8) const { bk::platform::WriteText(Stream::kOut, utf8, file_text_); }
  void Tell(std::string_view utf8) const {
    bk::platform::WriteText(Stream::kErr, bk::FillPlaces(kTold, {utf8}), file_text_);
  }
  bool ReadPage(const std::string& path, std::string& bytes) const;

  FileText file_text_;
};

// Reads the page; on failure tells why and answers false.
bool Inspector::ReadPage(const std::string& path, std::string& bytes) const {
  if (bk::platform::DirectoryExists(path)) {
    Tell(bk::FillPlaces(kPageIsFolder, {PathForUser(path)}));
    return false;
  }
  errno = 0;
  try {
    bytes = bk::platform::ReadWholeFile(path);
    return true;
  } catch (const bk::platform::FileError& error) {
    if (errno == ENOENT) {
      Tell(bk::FillPlaces(kPageMissing, {PathForUser(path)}));
    } else {
      Tell(bk::FillPlaces(kPageUnreadable, {PathForUser(path), Reason(errno, bk::AnsiToUtf8(error.reason()))}));
    }
    return false;
  }
}

int Inspector::Run(const Request& request) const {
  std::string page;
  if (!ReadPage(request.page.page_path, page)) return kExitPageUnreadable;
  const std::string doubt = bk::EncodingDoubt(page);
  if (!doubt.empty()) Tell(bk::FillPlaces(kEncodingWarning, {PathForUser(request.page.page_path), doubt}));

  bk::TBase book;
  bool found = false;
  try {
    found = bk::BuildRecord(book, request.page).has_value();
  } catch (const bk::platform::FileError& e) {
    Tell(bk::FillPlaces(kDataUnreadable, {PathForUser(e.path()), bk::AnsiToUtf8(e.reason())}));
    return kExitDataFile;
  }
  if (request.raw) {
    if (!found) return kExitNoTitle;
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::string line = bk::ResultLine(book) + "\r\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    return kExitTitle;
  }
  Out(bk::DescribeFields(book));
  if (!found) {
    Out(kNoTitle);
  } else {
    Out(bk::FillPlaces(kResultLine, {bk::AnsiToUtf8(bk::ResultLine(book))}));
  }
  // The word booklookup-log.txt gives a code whose page this is.
  const bk::Outcome outcome = found ? bk::Outcome::kBook : bk::Outcome::kNoTitle;
  Out(bk::FillPlaces(kRunLogWord, {bk::AnsiToUtf8(bk::OutcomeWord(outcome))}));
  return found ? kExitTitle : kExitNoTitle;
}

// What the command line asks for, done; answers the exit status.
int Respond(const bk::Parsed<Request>& parsed, FileText file_text) {
  if (const auto* reply = std::get_if<bk::UsageReply>(&parsed)) return bk::WriteReply(*reply, file_text);
  const Request& request = std::get<Request>(parsed);
  if (const auto missing = MissingWorkDir(request)) return bk::WriteReply(*missing, file_text);
  return Inspector(file_text).Run(request);
}

}  // namespace

int main(int argc, char** argv) {
  const FileText file_text = bk::platform::AsksForUtf8(argc, argv) ? FileText::kUtf8 : FileText::kAnsi;
  // Started from Explorer: the window would close before anyone read it.
  const bool owns_console = bk::platform::OwnsItsConsole(bk::platform::CurrentConsoleFacts());
  const int status = Respond(ParseCommandLine(argc, argv, owns_console), file_text);
  if (owns_console) bk::platform::WaitForKey(bk::platform::kPressAnyKey);
  return status;
}
