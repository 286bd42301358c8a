#include "platform/console.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <string>
#endif

namespace bk::platform {
namespace {

#ifdef _WIN32
// Writes the text to the console behind handle; false when handle is not a
// console (a file or a pipe), which then takes the bytes instead.
bool WriteToConsole(HANDLE handle, std::string_view utf8) {
  DWORD mode = 0;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return false;
  if (utf8.empty()) return true;
  const int size = utf8.size() > INT_MAX ? INT_MAX : static_cast<int>(utf8.size());
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (n <= 0) return true;  // nothing that converts
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
  // Older consoles refuse one large write; pieces of 8K characters, never
  // splitting a surrogate pair.
  constexpr std::size_t kPiece = 8192;
  for (std::size_t at = 0; at < wide.size();) {
    std::size_t count = std::min(kPiece, wide.size() - at);
    if (at + count < wide.size() && IS_HIGH_SURROGATE(wide[at + count - 1])) --count;
    DWORD written = 0;
    if (!WriteConsoleW(handle, wide.data() + at, static_cast<DWORD>(count), &written, nullptr) ||
        written == 0) {
      break;
    }
    at += written;
  }
  return true;
}
#endif

}  // namespace

void WriteUtf8(Stream stream, std::string_view utf8) {
  std::FILE* file = stream == Stream::kOut ? stdout : stderr;
#ifdef _WIN32
  // Earlier output through the C stream must come first.
  std::fflush(file);
  // The handle the C stream writes to, so that a redirection made inside
  // the process counts too.
  if (WriteToConsole(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), utf8)) return;
#endif
  std::fwrite(utf8.data(), 1, utf8.size(), file);
}

}  // namespace bk::platform
