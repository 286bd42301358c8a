// inspect-page: prints the record that a saved product page yields, and the
// result line the lookup run would write for it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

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
#include "text/folder_path.h"
#include "text/utf8.h"

namespace {

constexpr int kExitNoTitle = 1;
constexpr int kExitUsage = 2;
constexpr int kExitDataFile = 3;
constexpr int kExitPageUnreadable = 4;

using bk::platform::FileText;
using bk::platform::Stream;

// The message with each %s replaced by the next value.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string out;
  auto value = values.begin();
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    if (pattern.compare(at, 2, "%s") == 0 && value != values.end()) {
      out += *value++;
      ++at;
    } else {
      out += pattern[at];
    }
  }
  return out;
}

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
  if (error == ENOENT) return "ファイルがありません";
  if (error == EACCES) return "開く権限がありません";
  return error != 0 ? std::strerror(error) : fallback;
}

class Inspector {
 public:
  explicit Inspector(FileText file_text) : file_text_(file_text) {}

  int Run(int argc, char** argv, bool owns_console) const;

 private:
  void Out(std::string_view utf8) const { bk::platform::WriteText(Stream::kOut, utf8, file_text_); }
  void Tell(std::string_view utf8) const {
    bk::platform::WriteText(Stream::kErr, "inspect-page: " + std::string(utf8) + "\n", file_text_);
  }
  int UsageError(const std::string& message) const {
    Tell(message + bk::inspect::kSeeHelp);
    return kExitUsage;
  }
  void Help() const { Out(Fill(bk::inspect::kUsage, {bk::site::kImagePrefix})); }
  bool ReadPage(const std::string& path, std::string& bytes) const;

  FileText file_text_;
};

// Reads the page; on failure tells why and answers false.
bool Inspector::ReadPage(const std::string& path, std::string& bytes) const {
  if (bk::platform::DirectoryExists(path)) {
    Tell(Fill(bk::inspect::kPageIsFolder, {PathForUser(path)}));
    return false;
  }
  errno = 0;
  try {
    bytes = bk::platform::ReadWholeFile(path);
    return true;
  } catch (const bk::platform::FileError& error) {
    if (errno == ENOENT) {
      Tell(Fill(bk::inspect::kPageMissing, {PathForUser(path)}));
    } else {
      Tell(Fill(bk::inspect::kPageUnreadable, {PathForUser(path), Reason(errno, bk::AnsiToUtf8(error.reason()))}));
    }
    return false;
  }
}

int Inspector::Run(int argc, char** argv, bool owns_console) const {
  using bk::inspect::kNeedsValue;
  bk::PageRequest request;
  request.image_prefix = bk::site::kImagePrefix;
  bool raw = false;
  bool have_work_dir = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h" || arg == "/?") {
      Help();
      return 0;
    } else if (arg == "--raw") {
      raw = true;
    } else if (arg == "--utf8") {
      // Taken before the parse, so that its own errors are written so too.
    } else if (arg == "--prefix" || arg == "--isbn") {
      if (i + 1 == argc) return UsageError(Fill(kNeedsValue, {std::string(arg)}));
      (arg == "--prefix" ? request.image_prefix : request.isbn) = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError(Fill(bk::inspect::kUnknownOption, {PathForUser(arg)}));
    } else if (request.page_path.empty()) {
      request.page_path = arg;
    } else if (!have_work_dir) {
      request.work_dir = bk::WithTrailingSeparator(arg);
      have_work_dir = true;
    } else {
      return UsageError(Fill(bk::inspect::kTooMany, {PathForUser(arg)}));
    }
  }
  if (request.page_path.empty()) {
    // Double-clicked: the window shows what the program is for.
    if (owns_console) {
      Help();
      return kExitUsage;
    }
    return UsageError(bk::inspect::kNoPage);
  }
  if (have_work_dir && !bk::platform::DirectoryExists(request.work_dir)) {
    return UsageError(Fill(bk::inspect::kNoWorkDir, {PathForUser(request.work_dir)}));
  }
  if (!have_work_dir) request.work_dir = bk::platform::FolderOf(request.page_path);

  std::string page;
  if (!ReadPage(request.page_path, page)) return kExitPageUnreadable;
  const std::string doubt = bk::EncodingDoubt(page);
  if (!doubt.empty()) Tell(Fill(bk::inspect::kEncodingWarning, {PathForUser(request.page_path), doubt}));

  bool found = false;
  try {
    found = bk::BuildRecord(request).has_value();
  } catch (const bk::platform::FileError& e) {
    Tell(Fill(bk::inspect::kDataUnreadable, {PathForUser(e.path()), bk::AnsiToUtf8(e.reason())}));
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
  Out(bk::DescribeFields(bk::Book));
  if (!found) {
    Out(bk::inspect::kNoTitle);
  } else {
    Out(bk::inspect::kResultLine + bk::AnsiToUtf8(bk::ResultLine(bk::Book)) + "\n");
  }
  // The word booklookup-log.txt gives a code whose page this is.
  const bk::Outcome outcome = found ? bk::Outcome::kBook : bk::Outcome::kNoTitle;
  Out(bk::inspect::kRunLogWord + bk::AnsiToUtf8(bk::OutcomeWord(outcome)) + "\n");
  return found ? 0 : kExitNoTitle;
}

}  // namespace

int main(int argc, char** argv) {
  const Inspector inspector(bk::platform::AsksForUtf8(argc, argv) ? FileText::kUtf8 : FileText::kAnsi);
  // Started from Explorer: the window would close before anyone read it.
  const bool owns_console = bk::platform::OwnsItsConsole(bk::platform::CurrentConsoleFacts());
  const int status = inspector.Run(argc, argv, owns_console);
  if (owns_console) bk::platform::WaitForKey(bk::platform::kPressAnyKey);
  return status;
}
