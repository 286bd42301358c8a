#include "check-data/encoding_check.h"

#include <string>

#include "check-data/messages.h"
#include "platform/locale.h"
#include "text/find_byte.h"
#include "text/lead_byte.h"

namespace bk::check {
namespace {

constexpr char16_t kUnknownCharacter = u'\u30fb';  // what the conversion gives for no character
constexpr std::string_view kMiddleDot =
    "\x81"
    "E";  // ・, the one real character that converts so

// The second byte of a two-byte character is 0x40-0xFC without 0x7F; with
// any other byte after it, a first byte stands alone.
bool CanBeSecondByte(unsigned char b) { return b >= 0x40 && b != 0x7F && b <= 0xFC; }

}  // namespace

bool IsCodePage932Character(std::string_view unit) {
  const std::u16string wide = platform::Locale().ansi_to_wide(unit);
  if (wide.size() != 1) return false;
  if (unit.size() == 2) return wide[0] != kUnknownCharacter || unit == kMiddleDot;
  // The single bytes 0x80, 0xA0 and 0xFD-0xFF convert to control or
  // private-use characters: no text of code page 932.
  const char16_t c = wide[0];
  return c != kUnknownCharacter && !(c >= 0x80 && c <= 0x9F) && !(c >= 0xE000 && c <= 0xF8FF);
}

bool EncodingCheck::IsCharacter(std::string_view unit) {
  return known_.Get(unit, [](std::string_view u) { return IsCodePage932Character(u) ? 1 : 2; }) == 1;
}

void EncodingCheck::CheckLine(std::string_view line, std::size_t number) {
  for (std::size_t i = 0; i < line.size();) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (b < 0x80) {  // ASCII, zero bytes apart, is always a character
      ++i;
      continue;
    }
    const bool pair = IsLeadByte(b) && i + 1 < line.size() && line[i + 1] != '\0';
    const std::string_view unit = line.substr(i, pair ? 2 : 1);
    if (!IsCharacter(unit)) {
      const bool lone =
          IsLeadByte(b) && (!pair || !CanBeSecondByte(static_cast<unsigned char>(unit[1])));
      report_.Add(Severity::kProblem, number, lone ? kLoneLeadByte : kNoCharacter, {Number(i + 1), HexBytes(unit)},
                  line, i);
    }
    i += unit.size();
  }
}

void EncodingCheck::CheckLines(const std::vector<std::string_view>& lines, bool zero_ends_content) {
  bool hidden = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    CheckLine(line, n + 1);
    for (std::size_t at = FindByte(line, '\0'); at != std::string_view::npos;
         at = FindByte(line, '\0', at + 1)) {
      if (zero_ends_content && !hidden) {
        report_.Add(Severity::kProblem, n + 1, kZeroHidesLines, {Number(at + 1), Number(lines.size() - n - 1)},
                    line, at);
        hidden = true;
      } else {
        report_.Add(Severity::kProblem, n + 1, kZeroByte, {Number(at + 1)}, line, at);
      }
    }
  }
}

}  // namespace bk::check
