#include "runlog/kept_pages.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/folders.h"
#include "runlog/log_reader.h"

namespace bk {
namespace {

constexpr std::string_view kPageExtension = ".html";
constexpr std::size_t kLongestCode = 17;  // 13 digits and 4 hyphens

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIsbnShaped(std::string_view code) {
  if (code.empty() || code.size() > kLongestCode || !IsDigit(code.front())) return false;
  int symbols = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    const bool check_x = (c == 'X' || c == 'x') && i + 1 == code.size();
    if (IsDigit(c) || check_x) {
      ++symbols;
    } else if (c != '-') {
      return false;
    }
  }
  return symbols == 10 || symbols == 13;
}

std::string FolderIn(std::string_view work_dir) { return std::string(work_dir) + std::string(kKeptPagesFolder); }

}  // namespace

std::string KeptPageName(std::string_view code) {
  return IsIsbnShaped(code) ? std::string(code) + std::string(kPageExtension) : std::string();
}

bool IsKeptPageName(std::string_view file_name) {
  if (file_name.size() <= kPageExtension.size()) return false;
  const std::size_t stem = file_name.size() - kPageExtension.size();
  return file_name.substr(stem) == kPageExtension && IsIsbnShaped(file_name.substr(0, stem));
}

std::vector<std::string> KeptPagesListed(std::string log_text) {
  const std::string prefix = std::string(kKeptPagesFolder) + platform::kPathSeparator;
  std::vector<std::string> paths;
  const LogReading log = ReadRunLogText(std::move(log_text));
  for (std::size_t i = 0; i < log.codes.size(); ++i) {
    const std::string_view path = log.codes[i].kept_page;
    if (path.substr(0, prefix.size()) == prefix && IsKeptPageName(path.substr(prefix.size()))) {
      paths.emplace_back(path);
    }
  }
  return paths;
}

void RemoveKeptPages(std::string_view work_dir) {
  const std::string log_path = std::string(work_dir) + std::string(kRunLogFile);
  std::string log_text;
  try {
    if (!platform::FileExists(log_path)) return;
    log_text = platform::ReadWholeFile(log_path);
  } catch (const platform::FileError&) {
    return;  // a log that cannot be read lists nothing to remove
  }
  for (const std::string& path : KeptPagesListed(std::move(log_text))) platform::DeleteFileIfPresent(std::string(work_dir) + path);
  platform::RemoveFolderIfEmpty(FolderIn(work_dir));
}

KeptPage KeepPage(std::string_view work_dir, std::string_view page, std::string_view code,
                  KeepBudget& budget) {
  KeptPage kept;
  const std::string name = KeptPageName(code);
  if (name.empty()) {
    kept.status = KeptPage::Status::kNoName;
    return kept;
  }
  const std::optional<std::uint64_t> size = platform::FileSize(page);
  if (!size) return kept;
  if (budget.pages >= kMaxKeptPages || *size > kMaxKeptBytes - budget.bytes) {
    kept.status = KeptPage::Status::kOverLimit;
    return kept;
  }
  const std::string folder = FolderIn(work_dir);
  if (!platform::CreateFolder(folder)) return kept;
  const std::string target = folder + platform::kPathSeparator + name;
  const bool made_here = std::find(budget.names.begin(), budget.names.end(), name) != budget.names.end();
  if (!made_here && platform::FileExists(target)) {
    kept.status = KeptPage::Status::kNameTaken;
    return kept;
  }
  kept.reason = made_here ? platform::CopyFileTo(page, target) : platform::CopyFileToNew(page, target);
  if (!kept.reason.empty()) return kept;
  ++budget.pages;
  budget.bytes += *size;
  if (!made_here) budget.names.push_back(name);
  kept.status = KeptPage::Status::kKept;
  kept.path = std::string(kKeptPagesFolder) + platform::kPathSeparator + name;
  return kept;
}

}  // namespace bk
