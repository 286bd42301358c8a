// Output of the command-line tools (inspect-page, check-data): UTF-8 text
// that must read right in a Windows console window as well as in a file or
// a pipe.
#pragma once

#include <string_view>

namespace bk::platform {

enum class Stream { kOut, kErr };

// Writes UTF-8 text to standard output or standard error. When that stream is
// a Windows console, the text goes to it as UTF-16 through WriteConsoleW, so
// Japanese shows correctly whatever code page the console uses; a file or a
// pipe, and every stream outside Windows, gets the UTF-8 bytes through the C
// stream, after whatever was written to it before.
void WriteUtf8(Stream stream, std::string_view utf8);

}  // namespace bk::platform
