// A text people read, written in the source as UTF-8 and used in the ANSI
// code page (code page 932): turned through the platform's code page seam
// the first time it is asked for, and kept. Nothing is converted when a
// program or the plug-in is loaded.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace bk {

// AnsiText<kSentence>(): kSentence (a std::string_view with static storage)
// in code page 932.
template <const std::string_view& Utf8>
const std::string& AnsiText() {
  static const std::string ansi = Utf8ToAnsi(Utf8);
  return ansi;
}

// The same for an array of texts, element by element.
template <const auto& Utf8s>
const auto& AnsiTexts() {
  static const auto ansi = [] {
    std::array<std::string, std::size(Utf8s)> converted;
    for (std::size_t i = 0; i < converted.size(); ++i) converted[i] = Utf8ToAnsi(Utf8s[i]);
    return converted;
  }();
  return ansi;
}

}  // namespace bk
