#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "platform/locale.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace bk::platform {
namespace {

std::string Reason() { return std::strerror(errno); }

// Closes the stream when the scope ends, also when an error passes through.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Empty when it worked, else the reason.
std::string MoveIntoPlace(const std::string& from, const std::string& to) {
#ifdef _WIN32
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return {};
  return "Windows error " + std::to_string(GetLastError());
#else
  if (std::rename(from.c_str(), to.c_str()) == 0) return {};
  return Reason();
#endif
}

// Gives the file `from` the name `to` when no file has that name; empty when
// it worked, else the reason.
std::string MoveIntoFreePlace(const std::string& from, const std::string& to) {
#ifdef _WIN32
  if (MoveFileExA(from.c_str(), to.c_str(), 0)) return {};
  return "Windows error " + std::to_string(GetLastError());
#else
  // A hard link fails when the name is taken, where a rename would replace.
  if (link(from.c_str(), to.c_str()) != 0) return Reason();
  unlink(from.c_str());
  return {};
#endif
}

// A new empty file, of a name that no file has, in the folder of target
// (the current one when it names none); its path. Throws FileError. On
// POSIX systems it is readable by its owner only, as mkstemp makes it.
std::string CreateSideFile(const std::string& target) {
  const std::string folder = FolderOf(target);
#ifdef _WIN32
  char name[MAX_PATH];
  if (GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "bk", 0, name) != 0) return name;
  const std::string reason = "Windows error " + std::to_string(GetLastError());
#else
  std::string name = folder + ".bk-XXXXXX";
  if (const int fd = mkstemp(name.data()); fd >= 0) {
    close(fd);
    return name;
  }
  const std::string reason = Reason();
#endif
  throw FileError(FileError::Access::kWrite, "Cannot create a file in", folder.empty() ? "." : folder,
                  target, reason);
}

}  // namespace

std::string FolderOf(std::string_view path) {
  const LocaleOps& locale = Locale();
  std::size_t end = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '\\' || path[i] == '/') {
      end = i + 1;
    } else if (locale.is_lead_byte(static_cast<unsigned char>(path[i]))) {
      ++i;  // its trail byte, whatever it is
    }
  }
  return std::string(path.substr(0, end));
}

bool FileExists(std::string_view path) {
  const std::string p(path);
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesA(p.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
#else
  struct stat st;
  return stat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
#endif
}

bool DirectoryExists(std::string_view path) {
  const std::string p(path);
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesA(p.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
#else
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
#endif
}

void DeleteFileIfPresent(std::string_view path) {
  const std::string p(path);
#ifdef _WIN32
  DeleteFileA(p.c_str());
#else
  unlink(p.c_str());
#endif
}

std::string ReadWholeFile(std::string_view path) {
  const std::string p(path);
  File f(std::fopen(p.c_str(), "rb"));
  if (!f) throw FileError(FileError::Access::kRead, "Cannot open", p, p, Reason());
  // Reads go straight into the string or the chunk below: a stream buffer
  // would only copy the bytes once more, and costs an allocation per file.
  std::setvbuf(f.get(), nullptr, _IONBF, 0);
  // A regular file is read in one go into a buffer of its size; the chunk
  // loop picks up anything beyond (a file that grew, or a special file).
  std::string bytes;
  struct stat st;
  if (fstat(fileno(f.get()), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f.get()));
  }
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) bytes.append(buffer, n);
  if (std::ferror(f.get())) throw FileError(FileError::Access::kRead, "Cannot read", p, p, Reason());
  return bytes;
}

std::optional<std::uint64_t> FileSize(std::string_view path) {
  const std::string p(path);
#ifdef _WIN32
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(p.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
#else
  struct stat st;
  if (stat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
#endif
}

std::string CopyFileTo(std::string_view from, std::string_view to) {
  const std::string source(from), target(to);
#ifdef _WIN32
  if (CopyFileA(source.c_str(), target.c_str(), FALSE)) return {};
  const std::string reason = "Windows error " + std::to_string(GetLastError());
#else
  std::string reason;
  {
    File in(std::fopen(source.c_str(), "rb"));
    File out(in ? std::fopen(target.c_str(), "wb") : nullptr);
    bool copied = in && out;
    char buffer[65536];
    std::size_t n;
    while (copied && (n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
      copied = std::fwrite(buffer, 1, n, out.get()) == n;
    }
    copied = copied && !std::ferror(in.get()) && std::fflush(out.get()) == 0;
    if (copied) return {};
    reason = Reason();
  }
#endif
  DeleteFileIfPresent(target);
  return reason;
}

std::string CopyFileToNew(std::string_view from, std::string_view to) {
  const std::string target(to);
  std::string temp;
  try {
    temp = CreateSideFile(target);
  } catch (const FileError& e) {
    return e.reason();
  }
  std::string reason = CopyFileTo(from, temp);
  if (reason.empty()) reason = MoveIntoFreePlace(temp, target);
  DeleteFileIfPresent(temp);
  return reason;
}

void WriteFileAtomically(std::string_view path, std::string_view bytes) {
  const std::string target(path);
  const std::string temp = CreateSideFile(target);
  {
    File f(std::fopen(temp.c_str(), "wb"));
    const bool written = f && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    const bool flushed = written && std::fflush(f.get()) == 0;
    if (!flushed) {
      const std::string reason = Reason();
      f.reset();
      DeleteFileIfPresent(temp);
      throw FileError(FileError::Access::kWrite, "Cannot write", temp, target, reason);
    }
  }
  if (const std::string reason = MoveIntoPlace(temp, target); !reason.empty()) {
    DeleteFileIfPresent(temp);
    throw FileError(FileError::Access::kWrite, "Cannot replace", target, target, reason);
  }
}

}  // namespace bk::platform
