// Texts between the window's wide characters and the code page 932 bytes
// the system works on.
#pragma once

#include <string>
#include <string_view>

namespace bk::tool {

std::wstring FromAnsi(std::string_view cp932);
// The text in code page 932; lost is set when a character has no form there.
std::string ToAnsi(std::wstring_view wide, bool* lost = nullptr);
std::wstring FromUtf8(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

}  // namespace bk::tool
