// A sentence of the window's texts as the window shows it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace bk::tool {

// The UTF-8 sentence with %1, %2, ... filled by the values, in UTF-16. The
// values go through unchanged, whatever they hold (a path's unpaired
// surrogate too).
std::wstring Sentence(std::string_view sentence, std::initializer_list<std::wstring_view> values = {});

}  // namespace bk::tool
