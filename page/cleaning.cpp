#include "page/cleaning.h"

#include "text/ascii_case.h"
#include "text/lead_byte.h"
#include "text/replace.h"

namespace bk {
namespace {

constexpr std::string_view kIdeographicSpace = "\x81@";  // 　

// Every occurrence of the lower-case tag (starting with "<"), in any ASCII
// case and on a character boundary, becomes CR LF, the search resuming after
// it. This is the locale's case-insensitive replacement without its
// upper-cased copies of a long text: upper-casing keeps every character's
// length and turns no character but an ASCII letter into one, so the tag
// stands in the upper-cased text exactly where it stands here in some case.
std::string TagToBreak(std::string_view text, std::string_view tag) {
  std::string out;
  std::size_t done = 0;
  std::size_t boundary = 0;  // only moves forward: one walk over the characters
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (!EqualsIgnoringAsciiCase(text.substr(at, tag.size()), tag)) continue;
    while (boundary < at) boundary += CharLengthAt(text, boundary);
    if (boundary != at) continue;
    out.append(text, done, at - done);
    out += "\r\n";
    done = boundary = at + tag.size();
    at = done - 1;
  }
  out.append(text, done);
  return out;
}

}  // namespace

std::string BasicClean(std::string_view text) {
  return RemoveAll(RemoveAll(text, "\t"), "\r\n");
}

std::string MapSpaces(std::string_view text) { return ReplaceAll(text, kIdeographicSpace, " "); }

std::string MarkBreaks(std::string_view text) {
  return TagToBreak(TagToBreak(BasicClean(text), "<br>"), "</td>");
}

std::string SquashSpaces(std::string_view text) {
  return ReplaceAll(MapSpaces(RemoveAll(text, " ")), "\r\n\r\n", "\r\n");
}

}  // namespace bk
