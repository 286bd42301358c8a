#include "platform/console.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#endif

namespace bk::platform {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// "[U+20AC]" for the character of one or two UTF-16 units.
std::string CodeOf(std::u16string_view character) {
  char32_t code = character[0];
  if (character.size() == 2) code = 0x10000 + ((code - 0xD800) << 10) + (character[1] - 0xDC00);
  char text[16];
  std::snprintf(text, sizeof text, "[U+%04X]", static_cast<unsigned>(code));
  return text;
}

// The code page keeps the character: it comes back from the round trip, or
// it became another double-byte character, as the code page maps it.
bool Kept(std::u16string_view character, const std::string& ansi, const LocaleOps& ops) {
  if (ops.ansi_to_wide(ansi) == character) return true;
  return ansi.size() == 2 && ops.is_lead_byte(static_cast<unsigned char>(ansi[0]));
}

#ifdef _WIN32
std::u16string WideOfUtf8(std::string_view utf8) {
  const int size = utf8.size() > INT_MAX ? INT_MAX : static_cast<int>(utf8.size());
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (n <= 0) return {};
  std::u16string wide(static_cast<std::size_t>(n), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, reinterpret_cast<wchar_t*>(wide.data()), n);
  return wide;
}

// Writes the text to the console behind handle as characters.
void WriteToConsole(HANDLE handle, std::string_view utf8) {
  const std::u16string wide = WideOfUtf8(utf8);
  // Older consoles refuse one large write; pieces of 8K characters, never
  // splitting a surrogate pair.
  constexpr std::size_t kPiece = 8192;
  for (std::size_t at = 0; at < wide.size();) {
    std::size_t count = std::min(kPiece, wide.size() - at);
    if (at + count < wide.size() && IsHighSurrogate(wide[at + count - 1])) --count;
    DWORD written = 0;
    if (!WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(wide.data()) + at, static_cast<DWORD>(count),
                       &written, nullptr) ||
        written == 0) {
      break;
    }
    at += written;
  }
}
#endif

}  // namespace

TextForm FormOfStream(bool windows, bool is_console, FileText file_text) {
  if (!windows) return TextForm::kUtf8;
  if (is_console) return TextForm::kConsole;
  return file_text == FileText::kUtf8 ? TextForm::kUtf8 : TextForm::kAnsi;
}

std::string WideToShownAnsi(std::u16string_view wide, const LocaleOps& ops) {
  std::string whole = ops.wide_to_ansi(wide);
  if (ops.ansi_to_wide(whole) == wide) return whole;  // the usual case: every character kept
  std::string shown;
  for (std::size_t at = 0; at < wide.size();) {
    const std::size_t units = IsHighSurrogate(wide[at]) && at + 1 < wide.size() && IsLowSurrogate(wide[at + 1]) ? 2 : 1;
    const std::u16string_view character = wide.substr(at, units);
    const std::string ansi = ops.wide_to_ansi(character);
    shown += Kept(character, ansi, ops) ? ansi : CodeOf(character);
    at += units;
  }
  return shown;
}

void WriteText(Stream stream, std::string_view utf8, FileText file_text) {
  std::FILE* file = stream == Stream::kOut ? stdout : stderr;
#ifdef _WIN32
  // Earlier output through the C stream must come first.
  std::fflush(file);
  // The handle the C stream writes to, so that a redirection made inside
  // the process counts too.
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  const TextForm form = FormOfStream(true, IsConsoleHandle(handle), file_text);
#else
  const TextForm form = FormOfStream(false, false, file_text);
#endif
  switch (form) {
#ifdef _WIN32
    case TextForm::kConsole:
      WriteToConsole(handle, utf8);
      return;
    case TextForm::kAnsi: {
      const std::string ansi = WideToShownAnsi(WideOfUtf8(utf8), Locale());
      std::fwrite(ansi.data(), 1, ansi.size(), file);
      return;
    }
#endif
    default:
      std::fwrite(utf8.data(), 1, utf8.size(), file);
  }
}

#ifdef _WIN32
bool IsConsoleHandle(void* handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}
#endif

bool AsksForUtf8(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--utf8") == 0) return true;
  }
  return false;
}

}  // namespace bk::platform
