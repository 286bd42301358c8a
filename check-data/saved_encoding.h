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
};

// What the bytes look like: a byte-order mark; UTF-8 that is valid
// throughout with something other than ASCII in it; or UTF-16, zero bytes at
// every other place and nowhere else. Anything else is taken as code page
// 932.
SavedEncoding EncodingOf(std::string_view raw);

// The first few lines that are not empty, decoded from the encoding into
// code page 932, so that the user recognises the file.
std::vector<std::string> DecodedLines(std::string_view raw, SavedEncoding saved, std::size_t count);

// Reports a file saved so as one problem for the whole file, with its first
// lines decoded; consequence says what the plug-in makes of it. True when
// the file is in another encoding than code page 932: its other checks would
// only repeat this one.
bool ReportForeignEncoding(std::string_view raw, SavedEncoding saved, std::string_view consequence,
                           FileReport& report);

}  // namespace bk::check
