// Output of the command-line tools (the stand-in host, inspect-page,
// check-data): UTF-8 text that must read right in a Windows console window,
// in a file that `type` shows, in a pipe that `find` or `findstr` reads, and
// in a terminal or a script outside Windows.
#pragma once

#include <string>
#include <string_view>

#include "platform/locale.h"

namespace bk::platform {

enum class Stream { kOut, kErr };

// What a Windows file or pipe gets: the ANSI code page (932), which `type`,
// `find`, `findstr` and older editors read, or UTF-8 for a script that asks
// for it (the tools' --utf8).
enum class FileText { kAnsi, kUtf8 };

// How text reaches a stream: as characters to a console (WriteConsoleW, so
// the console's code page does not matter), or as bytes.
enum class TextForm { kConsole, kAnsi, kUtf8 };

// The form for a stream: a Windows console takes characters, a Windows file
// or pipe takes file_text, every stream outside Windows takes UTF-8.
TextForm FormOfStream(bool windows, bool is_console, FileText file_text);

// The text in code page 932 as ops converts it. A character the code page
// cannot hold, which would become "?" or a look-alike ("é" -> "e"), is
// written as its code, "[U+00E9]", so that nothing changes unseen; a
// character that becomes another full-width one (a wave dash becomes "～")
// is kept as the code page writes it.
std::string WideToShownAnsi(std::u16string_view wide, const LocaleOps& ops);

// Writes UTF-8 text to standard output or standard error in the form its
// stream takes, after whatever was written to that stream before.
void WriteText(Stream stream, std::string_view utf8, FileText file_text);

#ifdef _WIN32
// Whether the handle (a HANDLE) is a console's, not a file's or a pipe's.
bool IsConsoleHandle(void* handle);
#endif

// True when the arguments ask for UTF-8 output (--utf8); the tools look for
// it before anything else, so that even a usage error is written so.
bool AsksForUtf8(int argc, char** argv);

}  // namespace bk::platform
