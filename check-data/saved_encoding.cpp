#include "check-data/saved_encoding.h"

#include <array>
#include <cstdint>

#include "check-data/character_memo.h"
#include "check-data/encoding_check.h"
#include "check-data/messages.h"
#include "text/find_byte.h"
#include "text/lead_byte.h"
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

// Kana, ideographs, Japanese punctuation, enclosed and squared signs (㈱,
// ㌔), full-width and half-width forms. Code page 932 text read as UTF-8
// gives them only where its bytes happen to line up so, mostly an ideograph
// of the second level followed by the right byte; half-width katakana never
// do.
bool IsJapanese(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// The other characters of Japanese text: Latin-1 signs and letters, Greek,
// Cyrillic, punctuation, arrows, mathematical signs, circled numbers,
// lines and shapes.
bool IsTextSymbol(char32_t c) {
  return (c >= 0xA0 && c <= 0xFF) || (c >= 0x391 && c <= 0x3C9) || (c >= 0x401 && c <= 0x451) ||
         (c >= 0x2010 && c <= 0x206F) || (c >= 0x2100 && c <= 0x22FF) || (c >= 0x2460 && c <= 0x26FF);
}

bool IsAsciiText(char32_t c) { return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\r' || c == '\n'; }

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first bytes of a UTF-8 character and nothing after them: the end of
// a file cut inside its last character.
bool IsCutCharacter(std::string_view tail) {
  const auto lead = static_cast<unsigned char>(tail[0]);
  const std::size_t length = lead >= 0xF0 ? (lead < 0xF5 ? 4 : 0) : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (tail.size() >= length) return false;
  for (std::size_t i = 1; i < tail.size(); ++i) {
    if (!IsContinuationByte(tail[i])) return false;
  }
  return true;
}

// Whether code page 932 has a character. Users type their files on
// Japanese Windows, so a file saved as UTF-8 holds such characters; code
// page 932 bytes read as UTF-8 by accident mostly give ideographs it lacks.
class CodePage932Characters {
 public:
  bool Has(char32_t c) {
    if (c > 0xFFFF) return false;
    if (known_.empty()) known_.resize(0x10000);
    std::uint8_t& known = known_[c];
    if (known == 0) {
      const std::u16string wide(1, static_cast<char16_t>(c));
      known = ToWide(ToAnsi(wide)) == wide ? 1 : 2;
    }
    return known == 1;
  }

 private:
  std::vector<std::uint8_t> known_;  // per code point: 0 not asked yet, 1 has, 2 has not
};

struct Utf8Reading {
  std::size_t japanese = 0;    // of code page 932
  std::size_t stray_runs = 0;  // runs of bytes that are no UTF-8 character, a cut last one aside
  std::size_t first_stray = std::string_view::npos;
};

// Reads to the end, or until the runs are so many that the Japanese
// characters the rest could hold would not outnumber them.
Utf8Reading ReadAsUtf8(std::string_view raw) {
  Utf8Reading reading;
  CodePage932Characters code_page;
  bool in_stray_run = false;
  for (std::size_t i = 0; i < raw.size();) {
    const auto lead = static_cast<unsigned char>(raw[i]);
    if (lead < 0x80) {
      in_stray_run = false;
      ++i;
      continue;
    }
    // Most bytes of code page 932 text start no UTF-8 character at all.
    char32_t c = 0;
    const std::size_t length = lead >= 0xC2 && lead < 0xF5 ? DecodeUtf8(raw.substr(i), c) : 0;
    if (length > 0) {
      in_stray_run = false;
      reading.japanese += IsJapanese(c) && code_page.Has(c) ? 1 : 0;
      i += length;
      continue;
    }
    if (reading.first_stray == std::string_view::npos) reading.first_stray = i;
    if (raw.size() - i < 4 && IsCutCharacter(raw.substr(i))) break;
    if (!in_stray_run) {
      ++reading.stray_runs;
      if (reading.stray_runs * 3 >= reading.japanese * 3 + (raw.size() - i)) break;  // a character takes 3 bytes
    }
    in_stray_run = true;
    ++i;
  }
  return reading;
}

// Whether every character is one of code page 932 (zero bytes aside, which
// are no question of encoding).
bool IsCodePage932Text(std::string_view raw) {
  CharacterMemo known;
  for (std::size_t i = 0; i < raw.size();) {
    if (static_cast<unsigned char>(raw[i]) < 0x80) {
      ++i;
      continue;
    }
    const bool pair = IsLeadByte(static_cast<unsigned char>(raw[i])) && i + 1 < raw.size() && raw[i + 1] != '\0';
    const std::string_view unit = raw.substr(i, pair ? 2 : 1);
    if (known.Get(unit, [](std::string_view u) { return IsCodePage932Character(u) ? 1 : 2; }) != 1) return false;
    i += unit.size();
  }
  return true;
}

// The evidence weighed: each Japanese character for UTF-8; each run of
// stray bytes against it, since code page 932 text read as UTF-8 gives far
// more runs than accidental characters, while UTF-8 text has runs only
// where something in another encoding was added; and bytes that are also
// valid code page 932 text count as one character for that. A cut last
// character is no evidence either way: the end of a code page 932 file can
// look so as well.
bool IsUtf8Evidence(std::string_view raw, const Utf8Reading& reading) {
  if (reading.japanese <= reading.stray_runs) return false;
  return reading.japanese > reading.stray_runs + 1 || !IsCodePage932Text(raw);
}

// The zero bytes at even and at odd places.
std::array<std::size_t, 2> ZerosByParity(std::string_view raw) {
  std::array<std::size_t, 2> zeros{};
  for (std::size_t at = FindByte(raw, '\0'); at != std::string_view::npos; at = FindByte(raw, '\0', at + 1)) {
    ++zeros[at % 2];
  }
  return zeros;
}

char16_t Utf16UnitAt(std::string_view raw, std::size_t i, bool big_endian) {
  const auto first = static_cast<unsigned char>(raw[i]);
  const auto second = static_cast<unsigned char>(raw[i + 1]);
  return static_cast<char16_t>(big_endian ? (first << 8) | second : (second << 8) | first);
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

struct Utf16Reading {
  std::size_t ascii = 0;  // code units of ASCII text: a zero byte and a printable one
  std::size_t other = 0;  // code units of no text a Japanese user writes
};

Utf16Reading ReadAsUtf16(std::string_view raw, bool big_endian) {
  Utf16Reading reading;
  for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
    const char16_t unit = Utf16UnitAt(raw, i, big_endian);
    if (IsHighSurrogate(unit) && i + 3 < raw.size() && IsLowSurrogate(Utf16UnitAt(raw, i + 2, big_endian))) {
      i += 2;  // a rare ideograph or a pictograph
    } else if (unit < 0x80) {
      (IsAsciiText(unit) ? reading.ascii : reading.other) += 1;
    } else if (!IsJapanese(unit) && !IsTextSymbol(unit)) {
      ++reading.other;
    }
  }
  return reading;
}

// UTF-16 without a mark. Its ASCII (bars, line breaks, digits) has a zero
// byte in every code unit; code page 932 text has none. Zero bytes at one
// parity only, at least one place in eight of it, are UTF-16 whatever its
// characters. Text with characters that have a zero low byte too, such as
// 一 (U+4E00) or the ideographic space, has zero bytes at both parities:
// then in one byte order at least one code unit in sixteen is ASCII and at
// most one in twenty no text of a Japanese user, and fewer are such in that
// order than in the other.
Encoding Utf16WithoutMark(std::string_view raw) {
  if (raw.size() < 4 || raw.size() % 2 != 0) return Encoding::kCodePage932;
  const std::size_t units = raw.size() / 2;
  const std::array<std::size_t, 2> zeros = ZerosByParity(raw);
  if (zeros[0] == 0 && zeros[1] * 8 >= units) return Encoding::kUtf16Le;
  if (zeros[1] == 0 && zeros[0] * 8 >= units) return Encoding::kUtf16Be;
  if ((zeros[0] + zeros[1]) * 16 < units) return Encoding::kCodePage932;
  const Utf16Reading le = ReadAsUtf16(raw, false);
  const Utf16Reading be = ReadAsUtf16(raw, true);
  const auto is_text = [units](const Utf16Reading& r) { return r.ascii * 16 >= units && r.other * 20 <= units; };
  const auto reads_better = [](const Utf16Reading& a, const Utf16Reading& b) {
    return a.other < b.other || (a.other == b.other && a.ascii > b.ascii);
  };
  if (is_text(le) && reads_better(le, be)) return Encoding::kUtf16Le;
  if (is_text(be) && reads_better(be, le)) return Encoding::kUtf16Be;
  return Encoding::kCodePage932;
}

std::u16string FromUtf16(std::string_view bytes, bool big_endian) {
  std::u16string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) out += Utf16UnitAt(bytes, i, big_endian);
  return out;
}

std::size_t MarkLength(SavedEncoding saved) {
  if (!saved.mark) return 0;
  return saved.encoding == Encoding::kUtf8 ? kUtf8Mark.size() : kUtf16LeMark.size();
}

// The length of the start of text that reads as UTF-8.
std::size_t Utf8PrefixLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size()) {
    char32_t c = 0;
    const std::size_t n = DecodeUtf8(text.substr(length), c);
    if (n == 0) break;
    length += n;
  }
  return length;
}

// The number of the line that byte at is on, lines ending as SplitLines
// ends them.
std::size_t LineAt(std::string_view raw, std::size_t at) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < at; ++i) {
    if (raw[i] == '\n' || (raw[i] == '\r' && (i + 1 == raw.size() || raw[i + 1] != '\n'))) ++line;
  }
  return line;
}

std::string NameOf(SavedEncoding saved) {
  if (saved.encoding == Encoding::kUtf8) return saved.mark ? kUtf8WithMarkName : "UTF-8";
  return kUtf16Name;
}

}  // namespace

SavedEncoding EncodingOf(std::string_view raw) {
  if (raw.substr(0, 3) == kUtf8Mark) {
    const std::size_t stray = ReadAsUtf8(raw.substr(kUtf8Mark.size())).first_stray;
    return {Encoding::kUtf8, true, stray == std::string_view::npos ? stray : stray + kUtf8Mark.size()};
  }
  if (raw.substr(0, 2) == kUtf16LeMark) return {Encoding::kUtf16Le, true};
  if (raw.substr(0, 2) == kUtf16BeMark) return {Encoding::kUtf16Be, true};
  const Utf8Reading utf8 = ReadAsUtf8(raw);
  if (IsUtf8Evidence(raw, utf8)) return {Encoding::kUtf8, false, utf8.first_stray};
  return {Utf16WithoutMark(raw), false};
}

std::vector<std::string> DecodedLines(std::string_view raw, SavedEncoding saved, std::size_t count) {
  // Only the first lines are wanted: a piece from the start.
  const std::string_view text = raw.substr(MarkLength(saved));
  const std::string_view piece = text.substr(0, kBytesDecoded);
  std::vector<std::string> shown;
  if (saved.encoding != Encoding::kUtf8) {
    const std::string ansi = ToAnsi(FromUtf16(piece, saved.encoding == Encoding::kUtf16Be));
    for (std::string_view line : SplitLines(ansi)) {
      if (!line.empty() && shown.size() < count) shown.emplace_back(line);
    }
    return shown;
  }
  for (std::string_view line : SplitLines(piece)) {
    if (line.empty()) continue;
    if (shown.size() == count) break;
    const std::size_t decoded = Utf8PrefixLength(line);
    const bool runs_past_piece = piece.size() < text.size() && line.data() + line.size() == piece.data() + piece.size();
    shown.push_back(Utf8ToAnsi(line.substr(0, decoded)) + (decoded < line.size() || runs_past_piece ? kEllipsis : ""));
  }
  return shown;
}

bool ReportForeignEncoding(std::string_view raw, SavedEncoding saved, std::string_view consequence,
                           FileReport& report) {
  if (saved.encoding == Encoding::kCodePage932) return false;
  if (saved.stray_at == std::string_view::npos) {
    report.Add(Severity::kProblem, 0, kForeignEncoding, {NameOf(saved), std::string(consequence)});
  } else {
    report.Add(Severity::kProblem, 0, kForeignEncodingInPart,
               {NameOf(saved), std::string(consequence), Number(LineAt(raw, saved.stray_at))});
  }
  report.summary = FillQuoted(saved.stray_at == std::string_view::npos ? kForeignSummary : kForeignInPartSummary,
                        {report.name});
  for (const std::string& line : DecodedLines(raw, saved, kLinesShown)) report.AddText(line);
  return true;
}

}  // namespace bk::check
