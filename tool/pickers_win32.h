// The system's dialogs that pick a folder, a file to open and a file to
// save to. Each gives the path picked; empty when the user cancelled.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "tool/sentence_win32.h"
#include "tool/window_texts.h"

namespace bk::tool {

// The kinds of file as the dialogs take them: each name, then its patterns,
// each ended by a zero character (the string's own ends the list).
template <std::size_t N>
std::wstring FilterOf(const texts::FileKind (&kinds)[N]) {
  std::wstring filter;
  for (const texts::FileKind& kind : kinds) filter += Sentence(kind.name) + L'\0' + Sentence(kind.patterns) + L'\0';
  return filter;
}

std::wstring PickFolder(HWND window);

// A file that exists, of the kinds of the filter (the first is offered first).
std::wstring PickFile(HWND window, const std::wstring& filter, std::string_view title);

// A text file to save a list to; the user is asked before a file is written
// over.
std::wstring PickListFile(HWND window);

}  // namespace bk::tool
