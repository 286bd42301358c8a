// File access of the run: paths are code page 932 byte strings.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bk::platform {

// What joins a folder and a file name on this system.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// A file that cannot be read or written. what() is for logs and tools; the
// run tells the user in their own words from the parts.
class FileError : public std::runtime_error {
 public:
  enum class Access { kRead, kWrite };
  // step: what failed, as in "Cannot open"; about: the file named there;
  // path: the file as the caller knows it (for a write, the target rather
  // than the file written beside it); reason: the system's text.
  FileError(Access access, std::string_view step, std::string_view about, std::string path, std::string reason)
      : std::runtime_error(std::string(step) + " " + std::string(about) + ": " + reason),
        access_(access),
        path_(std::move(path)),
        reason_(std::move(reason)) {}

  Access access() const { return access_; }
  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }

 private:
  Access access_;
  std::string path_;
  std::string reason_;
};

bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
// Removes the file; a failure is not reported.
void DeleteFileIfPresent(std::string_view path);
// The whole file as bytes. Throws FileError when it cannot be read.
std::string ReadWholeFile(std::string_view path);
// Writes the bytes to a side file beside path and renames it into place, so
// that a failure never leaves a half-written file. The side file gets a name
// no file has yet (created exclusively), so no other file is ever touched,
// and it is removed when the write fails. Throws FileError.
void WriteFileAtomically(std::string_view path, std::string_view bytes);

// The size of the file in bytes; nullopt when there is no such file.
std::optional<std::uint64_t> FileSize(std::string_view path);
// Copies the file's bytes to `to`, replacing a file there. Empty when it
// worked, else the system's reason; a failed copy leaves nothing at `to`.
std::string CopyFileTo(std::string_view from, std::string_view to);
// Copies the file's bytes to `to` only when no file is there: a file that
// is there, whatever its name's case on Windows, is never written over. The
// copy is made beside `to` and put in place in one step, so a failed copy
// leaves nothing at `to`. Empty when it worked, else the system's reason.
std::string CopyFileToNew(std::string_view from, std::string_view to);

// The folder part of path up to and including its last "\" or "/", found
// on character boundaries: in code page 932 the byte 0x5C is also the trail
// byte of characters such as ソ and 表. Empty for a bare file name.
std::string FolderOf(std::string_view path);

}  // namespace bk::platform
