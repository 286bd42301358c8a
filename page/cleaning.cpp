#include "page/cleaning.h"

#include "text/ascii_case.h"
#include "text/find_byte.h"
#include "text/lead_byte.h"
#include "text/replace.h"

namespace bk {
namespace {

constexpr std::string_view kIdeographicSpace = "\x81@";  // 　

// Whether the locale's upper-casing reads a first byte alone because a zero
// byte follows it: it writes such a byte as the two-byte "・" (81 45), which
// pushes the rest of its upper-cased copy one byte on.
bool HasLeadBeforeZero(std::string_view text) {
  if (FindByte(text, '\0') == std::string_view::npos) return false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (!IsLeadByte(static_cast<unsigned char>(text[i]))) continue;
    if (text[i + 1] == '\0') return true;
    ++i;
  }
  return false;
}

// Every occurrence of the lower-case tag (starting with "<"), in any ASCII
// case and on a character boundary, becomes CR LF, the search resuming after
// it. This is the locale's case-insensitive replacement without its
// upper-cased copies of a long text: upper-casing keeps every character's
// length and turns no character but an ASCII letter into one, so the tag
// stands in the upper-cased text exactly where it stands here in some case.
// A first byte before a zero byte is the one character whose length changes
// (and a zero byte is no trail byte for the locale, though it is for the
// walk below): a text with one, which no real page has, takes the locale's
// own replacement, shifted places and all.
std::string TagToBreak(std::string_view text, std::string_view tag) {
  if (HasLeadBeforeZero(text)) return ReplaceAll(text, tag, "\r\n", Case::kIgnore);
  std::string out;
  std::size_t done = 0;
  std::size_t boundary = 0;  // only moves forward: one walk over the characters
  for (std::size_t at = FindByte(text, '<'); at != std::string_view::npos; at = FindByte(text, '<', at + 1)) {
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
