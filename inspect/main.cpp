// inspect-page: prints the record that a saved product page yields, and the
// result line the lookup run would write for it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "inspect/page_encoding.h"
#include "inspect/page_record.h"
#include "platform/console.h"
#include "platform/files.h"
#include "record/describe_record.h"
#include "record/record.h"
#include "record/result_line.h"
#include "record/site.h"
#include "runlog/notes.h"
#include "text/folder_path.h"
#include "text/utf8.h"

namespace {

constexpr int kExitNoTitle = 1;
constexpr int kExitUsage = 2;
constexpr int kExitDataFile = 3;
constexpr int kExitPageUnreadable = 4;

constexpr char kUsage[] =
    "usage: inspect-page [--raw] [--prefix URL] [--isbn CODE] PAGE [WORKDIR]\n"
    "Puts a saved product page through the steps the plug-in takes per book and\n"
    "prints the record's fields, then the result line the plug-in would write.\n"
    "  PAGE           a saved product page (code page 932, as the site sends it)\n"
    "  WORKDIR        folder with AuthDB.dat, PubDB.dat, LabelsDB.dat and pelto.dat\n"
    "                 (default: the page's folder)\n"
    "  --raw          print only the result line, in code page 932, ended by CR LF\n"
    "  --prefix URL   cover image address prefix (default: %s)\n"
    "  --isbn CODE    the code looked up, for the publisher dictionary\n"
    "  --help         print this and exit\n"
    "Exit status: 0 the page has an item title; 1 it has none (the plug-in writes no\n"
    "line for it); 2 a usage error; 3 a dictionary or option file cannot be read;\n"
    "4 the page cannot be read.\n";

using bk::platform::Stream;
using bk::platform::WriteUtf8;

// Messages name the paths as given: code page 932 on Windows, where they are
// converted; bytes the terminal reads as they are elsewhere.
void Tell(const std::string& message) {
#ifdef _WIN32
  WriteUtf8(Stream::kErr, "inspect-page: " + bk::AnsiToUtf8(message) + "\n");
#else
  WriteUtf8(Stream::kErr, "inspect-page: " + message + "\n");
#endif
}

int UsageError(const std::string& message) {
  Tell(message + " (inspect-page --help shows the usage)");
  return kExitUsage;
}

// Reads the page; on failure tells why and answers false.
bool ReadPage(const std::string& path, std::string& bytes) {
  if (bk::platform::DirectoryExists(path)) {
    Tell("cannot read " + path + ": it is a folder, not a page");
    return false;
  }
  errno = 0;
  try {
    bytes = bk::platform::ReadWholeFile(path);
    return true;
  } catch (const bk::platform::FileError& error) {
    Tell("cannot read " + path + ": " + (errno != 0 ? std::strerror(errno) : error.what()));
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  bk::PageRequest request;
  request.image_prefix = bk::site::kImagePrefix;
  bool raw = false;
  bool have_work_dir = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf(kUsage, bk::site::kImagePrefix);
      return 0;
    } else if (arg == "--raw") {
      raw = true;
    } else if (arg == "--prefix" || arg == "--isbn") {
      if (i + 1 == argc) return UsageError(std::string(arg) + " needs a value");
      (arg == "--prefix" ? request.image_prefix : request.isbn) = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option " + std::string(arg));
    } else if (request.page_path.empty()) {
      request.page_path = arg;
    } else if (!have_work_dir) {
      request.work_dir = bk::WithTrailingSeparator(arg);
      have_work_dir = true;
    } else {
      return UsageError("one page and one working folder at most; what is " + std::string(arg) + "?");
    }
  }
  if (request.page_path.empty()) return UsageError("which page? Name a saved product page");
  if (have_work_dir && !bk::platform::DirectoryExists(request.work_dir)) {
    return UsageError("there is no working folder " + request.work_dir);
  }
  if (!have_work_dir) request.work_dir = bk::platform::FolderOf(request.page_path);

  std::string page;
  if (!ReadPage(request.page_path, page)) return kExitPageUnreadable;
  const std::string doubt = bk::EncodingDoubt(page);
  if (!doubt.empty()) {
    Tell("warning: " + request.page_path + ": " + doubt +
         ", but the plug-in reads pages as Shift_JIS (code page 932) only; below is what it makes of this one");
  }

  bool found = false;
  try {
    found = bk::BuildRecord(request);
  } catch (const bk::platform::FileError& e) {
    Tell(e.what());
    return kExitDataFile;
  }
  if (raw) {
    if (!found) return kExitNoTitle;
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::string line = bk::ResultLine(bk::Book) + "\r\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    return 0;
  }
  WriteUtf8(Stream::kOut, bk::DescribeFields(bk::Book));
  if (!found) {
    WriteUtf8(Stream::kOut, "no item title on this page: the run writes no line for it\n");
  } else {
    WriteUtf8(Stream::kOut, "result line:\n" + bk::AnsiToUtf8(bk::ResultLine(bk::Book)) + "\n");
  }
  // The word booklookup-log.txt gives a code whose page this is.
  const bk::Outcome outcome = found ? bk::Outcome::kBook : bk::Outcome::kNoTitle;
  WriteUtf8(Stream::kOut, "run log: " + bk::AnsiToUtf8(bk::OutcomeWord(outcome)) + "\n");
  return found ? 0 : kExitNoTitle;
}
