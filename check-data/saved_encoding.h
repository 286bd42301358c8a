// Files saved in an encoding other than code page 932: Notepad saves UTF-8
// by default, and UTF-16 when asked for "Unicode". The plug-in reads every
// byte as code page 932, so no Japanese text of such a file matches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check-data/report.h"

namespace bk::check {

enum class Encoding { kCodePage932, kUtf8, kUtf16Le, kUtf16Be };

struct SavedEncoding {
  Encoding encoding = Encoding::kCodePage932;
  bool mark = false;  // starts with a byte-order mark
  // The first byte that does not read as the encoding (a UTF-8 file cut
  // inside its last character, or with lines in another encoding); npos
  // when every byte does.
  std::size_t stray_at = std::string_view::npos;
};

// What the bytes look like, named only on strong evidence: a code page 932
// file taken for another encoding would be spoilt by the advice to save it
// again. A byte-order mark; UTF-8 with more Japanese characters (of those
// code page 932 has) than runs of bytes that are no UTF-8, and one more when
// the bytes are valid code page 932 as well (code page 932 text read as
// UTF-8 gives Japanese characters only by accident, and then far fewer than
// such runs); UTF-16 with zero bytes at every other place and nowhere else,
// or whose code units are ASCII, Japanese and the symbols of Japanese text
// in one byte order and less so in the other. Anything else is taken as
// code page 932.
SavedEncoding EncodingOf(std::string_view raw);

// The first few lines that are not empty, decoded from the encoding into
// code page 932, so that the user recognises the file. A UTF-8 line with
// bytes that are no UTF-8 (of a file only in part UTF-8, or cut) is shown
// up to them, and "…"; so is one longer than the start of the file decoded.
std::vector<std::string> DecodedLines(std::string_view raw, SavedEncoding saved, std::size_t count);

// Reports a file saved so as one problem for the whole file, with its first
// lines decoded; consequence says what the plug-in makes of it. True when
// the file is in another encoding than code page 932: its other checks would
// only repeat this one.
bool ReportForeignEncoding(std::string_view raw, SavedEncoding saved, std::string_view consequence,
                           FileReport& report);

}  // namespace bk::check
