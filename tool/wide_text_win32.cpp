/*
 * Converts text between wide strings and either code page 932 or UTF-8. Each conversion calls the
 * Win32 function twice: first with no buffer to learn the length, then to fill a string of exactly
 * that length. Empty input returns an empty string before any call. Only the code page 932
 * direction reports characters that had no form there.
 */
#include "tool/wide_text_win32.h"

#include <windows.h>

namespace bk::tool {
namespace {

constexpr UINT kCodePage932 = 932;

std::wstring FromCodePage(UINT code_page, std::string_view text) {
  if (text.empty()) return {};
  // With a null buffer and size 0, the call only returns how many wide characters the result
  // needs.
  const int size = MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

std::string ToCodePage(UINT code_page, std::wstring_view wide, BOOL* lost) {
  if (wide.empty()) return {};
  const int size =
      WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  // For CP_UTF8 this pointer must be null, and ToUtf8 passes null.
  WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, lost);
  return text;
}

}  // namespace

std::wstring FromAnsi(std::string_view cp932) { return FromCodePage(kCodePage932, cp932); }

std::string ToAnsi(std::wstring_view wide, bool* lost) {
  BOOL used_default = FALSE;
  std::string text = ToCodePage(kCodePage932, wide, &used_default);
  // The caller may pass null for lost when it does not need to know.
  if (lost) *lost = used_default != FALSE;
  return text;
}

std::wstring FromUtf8(std::string_view utf8) { return FromCodePage(CP_UTF8, utf8); }

std::string ToUtf8(std::wstring_view wide) { return ToCodePage(CP_UTF8, wide, nullptr); }

}  // namespace bk::tool
