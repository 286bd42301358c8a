#include "check-data/saved_encoding.h"

#include <array>

#include "check-data/messages.h"
#include "text/lines.h"
#include "text/utf8.h"
#include "text/width.h"

namespace bk::check {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
// Lines shown of a file in another encoding.
constexpr std::size_t kLinesShown = 3;
constexpr std::size_t kBytesDecoded = 4096;

bool IsUtf8WithText(std::string_view raw) {
  bool beyond_ascii = false;
  while (!raw.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(raw, c);
    if (length == 0) return false;
    beyond_ascii = beyond_ascii || c >= 0x80;
    raw.remove_prefix(length);
  }
  return beyond_ascii;
}

// Zero bytes at one parity of places only, and at least one place in eight
// of that parity: the ASCII of UTF-16 text (bars, line breaks, digits).
Encoding Utf16Parity(std::string_view raw) {
  if (raw.size() < 4 || raw.size() % 2 != 0) return Encoding::kCodePage932;
  std::array<std::size_t, 2> zeros{};
  for (std::size_t i = 0; i < raw.size(); ++i) zeros[i % 2] += raw[i] == '\0';
  const std::size_t half = raw.size() / 2;
  if (zeros[0] == 0 && zeros[1] * 8 >= half) return Encoding::kUtf16Le;
  if (zeros[1] == 0 && zeros[0] * 8 >= half) return Encoding::kUtf16Be;
  return Encoding::kCodePage932;
}

std::u16string FromUtf16(std::string_view bytes, bool big_endian) {
  std::u16string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    out += static_cast<char16_t>(big_endian ? (first << 8) | second : (second << 8) | first);
  }
  return out;
}

std::string NameOf(SavedEncoding saved) {
  if (saved.encoding == Encoding::kUtf8) return saved.mark ? kUtf8WithMarkName : "UTF-8";
  return kUtf16Name;
}

}  // namespace

SavedEncoding EncodingOf(std::string_view raw) {
  if (raw.substr(0, 3) == kUtf8Mark) return {Encoding::kUtf8, true};
  if (raw.substr(0, 2) == kUtf16LeMark) return {Encoding::kUtf16Le, true};
  if (raw.substr(0, 2) == kUtf16BeMark) return {Encoding::kUtf16Be, true};
  if (IsUtf8WithText(raw)) return {Encoding::kUtf8, false};
  return {Utf16Parity(raw), false};
}

std::vector<std::string> DecodedLines(std::string_view raw, SavedEncoding saved, std::size_t count) {
  // Only the first lines are wanted: a piece from the start, cut after a
  // whole character.
  std::string_view piece = raw.substr(saved.mark ? (saved.encoding == Encoding::kUtf8 ? 3 : 2) : 0);
  if (piece.size() > kBytesDecoded) {
    piece = piece.substr(0, kBytesDecoded);
    if (saved.encoding == Encoding::kUtf8) {
      while (!piece.empty() && (static_cast<unsigned char>(piece.back()) & 0xC0) == 0x80) piece.remove_suffix(1);
      if (!piece.empty()) piece.remove_suffix(1);
    }
  }
  const std::string ansi = saved.encoding == Encoding::kUtf8
                               ? Utf8ToAnsi(piece)
                               : ToAnsi(FromUtf16(piece, saved.encoding == Encoding::kUtf16Be));
  std::vector<std::string> shown;
  for (std::string_view line : SplitLines(ansi)) {
    if (!line.empty() && shown.size() < count) shown.emplace_back(line);
  }
  return shown;
}

bool ReportForeignEncoding(std::string_view raw, SavedEncoding saved, std::string_view consequence,
                           FileReport& report) {
  if (saved.encoding == Encoding::kCodePage932) return false;
  report.Add(Severity::kProblem, 0, kForeignEncoding, {NameOf(saved), std::string(consequence)});
  report.summary = Fill(kForeignSummary, {report.name});
  for (const std::string& line : DecodedLines(raw, saved, kLinesShown)) report.AddText(line);
  return true;
}

}  // namespace bk::check
