// The encoding of generated data files, counted over thousands of them: the
// lines users keep in each data file, drawn with a fixed seed so that every
// run sees the same files. A code page 932 file taken for another encoding
// would be spoilt by the advice to save it again, so no such file may be
// named; every UTF-8 and UTF-16 variant must be. The counts are printed
// on the standard output, to be quoted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "check-data/saved_encoding.h"
#include "testsupport/sjis.h"
#include "text/utf8.h"

namespace bk::check {
namespace {

using test::Sjis;
using test::Utf8;

using Random = std::mt19937;

std::size_t Below(Random& random, std::size_t n) { return random() % n; }

template <class T, std::size_t N>
const T& OneOf(Random& random, const T (&items)[N]) {
  return items[Below(random, N)];
}

// Half-width katakana as names and readings are written: voiced and
// semi-voiced marks, small kana, the long-vowel mark.
std::string HalfWidthWord(Random& random) {
  static const char* const kSounds[] = {
      "ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", "ｷ", "ｸ", "ｹ", "ｺ", "ｻ", "ｼ", "ｽ", "ｾ", "ｿ", "ﾀ", "ﾁ", "ﾂ",
      "ﾃ", "ﾄ", "ﾅ", "ﾆ", "ﾇ", "ﾈ", "ﾉ", "ﾊ", "ﾋ", "ﾌ", "ﾍ", "ﾎ", "ﾏ", "ﾐ", "ﾑ", "ﾒ", "ﾓ", "ﾔ",
      "ﾕ", "ﾖ", "ﾗ", "ﾘ", "ﾙ", "ﾚ", "ﾛ", "ﾜ", "ｦ", "ﾝ", "ｶﾞ", "ｷﾞ", "ｸﾞ", "ｹﾞ", "ｺﾞ", "ｻﾞ", "ｼﾞ", "ｽﾞ",
      "ｾﾞ", "ｿﾞ", "ﾀﾞ", "ﾁﾞ", "ﾂﾞ", "ﾃﾞ", "ﾄﾞ", "ﾊﾞ", "ﾋﾞ", "ﾌﾞ", "ﾍﾞ", "ﾎﾞ", "ﾊﾟ", "ﾋﾟ", "ﾌﾟ", "ﾍﾟ", "ﾎﾟ", "ｳﾞ",
      "ｧ", "ｨ", "ｩ", "ｪ", "ｫ", "ｬ", "ｭ", "ｮ", "ｯ", "ｰ", "･"};
  std::string word;
  for (std::size_t n = 1 + Below(random, 7); n > 0; --n) word += OneOf(random, kSounds);
  return word;
}

std::string AsciiWord(Random& random) {
  static const char* const kWords[] = {"ABC", "Books", "SF", "No.1", "2nd", "DX", "e-book", "J"};
  return OneOf(random, kWords);
}

std::string Digits(Random& random, std::size_t min, std::size_t max) {
  std::string digits;
  for (std::size_t n = min + Below(random, max - min + 1); n > 0; --n) {
    digits += static_cast<char>('0' + Below(random, 10));
  }
  return digits;
}

// Names drawn from everywhere in the ideograph rows of code page 932, both
// levels, as the rows of the second level are where code page 932 bytes
// can pass for UTF-8; with the ideographic space and 一 (U+3000, U+4E00:
// a zero low byte in UTF-16).
std::string Ideograph(Random& random) {
  for (;;) {
    const unsigned lead = Below(random, 2) ? 0x88 + Below(random, 0x18) : 0xE0 + Below(random, 0x0B);
    const unsigned trail = 0x40 + Below(random, 0xBD);
    if (trail == 0x7F) continue;
    const std::string utf8 = Utf8(std::string{static_cast<char>(lead), static_cast<char>(trail)});
    char32_t c = 0;
    if (utf8.size() == 3 && DecodeUtf8(utf8, c) == 3 && c >= 0x4E00 && c <= 0x9FFF) return utf8;
  }
}

std::string KanjiName(Random& random) {
  std::string name = Below(random, 8) == 0 ? "一" : "";
  for (std::size_t n = 1 + Below(random, 2); n > 0; --n) name += Ideograph(random);
  name += Below(random, 3) == 0 ? "　" : "";
  for (std::size_t n = 1 + Below(random, 2); n > 0; --n) name += Ideograph(random);
  return name;
}

std::string KanaReading(Random& random) {
  static const char* const kHiragana[] = {"あ", "い", "う", "え", "お", "か", "き", "く", "さ", "し", "た",
                                          "ち", "な", "の", "は", "ひ", "ま", "み", "や", "ゆ", "ら", "り",
                                          "わ", "ん", "が", "ご", "ざ", "だ", "ば", "ぱ", "ょ", "っ", "ー"};
  std::string reading;
  for (std::size_t n = 2 + Below(random, 6); n > 0; --n) reading += OneOf(random, kHiragana);
  return reading;
}

// One text of a data file: a name, a reading, a publisher's name.
using Word = std::function<std::string(Random&)>;

// The lines of each data file, with the words given.
std::string AuthorLine(Random& random, const Word& name, const Word& reading) {
  const std::string written = name(random);
  const std::string extra = Below(random, 5) == 0 ? reading(random) : "";
  return "|" + written + "|" + written + "|" + reading(random) + "|" + extra + "|";
}

std::string PublisherLine(Random& random, const Word& name, const Word&) {
  std::string line = "|" + Digits(random, 2, 6) + "|" + name(random);
  if (Below(random, 4) == 0) line += " " + AsciiWord(random);
  return line;
}

std::string LabelLine(Random& random, const Word& name, const Word& reading) {
  return "|" + name(random) + "|" + reading(random) + "|" + (Below(random, 3) ? name(random) : AsciiWord(random));
}

std::string OptionLine(Random& random, const Word& name, const Word&) {
  switch (Below(random, 4)) {
    case 0: return "VORNA3=" + Digits(random, 1, 1);
    case 1: return "VORNA1=" + Digits(random, 1, 1);
    default: return "VORNA2=" + name(random);
  }
}

std::string SettingLine(Random& random, const Word& name, const Word&) {
  static const char* const kKeys[] = {"PurachaseSet=", "ReadSet=", "TaxSet="};
  return Below(random, 4) == 0 ? "[Entry]" : OneOf(random, kKeys) + name(random);
}

using Line = std::string (*)(Random&, const Word&, const Word&);
constexpr Line kDictionaryLines[] = {AuthorLine, PublisherLine, LabelLine};
constexpr Line kAnyLines[] = {AuthorLine, PublisherLine, LabelLine, OptionLine, SettingLine};

// The lines of one file: one kind, one way of writing names and readings,
// ending with CR LF as Notepad writes, sometimes LF.
struct Shape {
  Line line;
  Word name;
  Word reading;
  std::string end;
};

Shape HalfWidthShape(Random& random, Line line) {
  return {line, HalfWidthWord, HalfWidthWord, Below(random, 5) == 0 ? "\n" : "\r\n"};
}

// Full-width names or readings, or both; names where a line has no reading.
Shape FullWidthShape(Random& random, Line line) {
  Shape shape = HalfWidthShape(random, line);
  const bool has_reading = line == AuthorLine || line == LabelLine;
  const std::size_t full = has_reading ? 1 + Below(random, 3) : 1;
  if (full & 1) shape.name = KanjiName;
  if (full & 2) shape.reading = KanaReading;
  return shape;
}

Shape AnyShape(Random& random, Line line) {
  return Below(random, 2) ? HalfWidthShape(random, line) : FullWidthShape(random, line);
}

std::string Lines(Random& random, const Shape& shape, std::size_t count) {
  std::string text;
  for (; count > 0; --count) text += shape.line(random, shape.name, shape.reading) + shape.end;
  return text;
}

// A file of min to max lines, sometimes without a break after the last one.
// Always with some text beyond ASCII, which alone reads the same in every
// encoding.
std::string FileText(Random& random, const Shape& shape, std::size_t min, std::size_t max) {
  for (;;) {
    std::string text = Lines(random, shape, min + Below(random, max - min + 1));
    if (Below(random, 4) == 0) text.resize(text.size() - shape.end.size());
    for (unsigned char c : text) {
      if (c >= 0x80) return text;
    }
  }
}

std::string HalfWidthText(Random& random) {
  return FileText(random, HalfWidthShape(random, OneOf(random, kAnyLines)), 1, 8);
}
std::string FullWidthText(Random& random) {
  return FileText(random, FullWidthShape(random, OneOf(random, kAnyLines)), 1, 8);
}
std::string AnyText(Random& random) { return Below(random, 2) ? HalfWidthText(random) : FullWidthText(random); }

std::string Utf16(std::string_view utf8, bool big_endian, bool mark) {
  std::string bytes = mark ? (big_endian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (char16_t unit : Utf8ToWide(utf8)) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// Characters beyond ASCII in UTF-8 text.
std::size_t CharactersBeyondAscii(std::string_view utf8) {
  std::size_t characters = 0;
  for (unsigned char c : utf8) characters += c >= 0xC0 ? 1 : 0;
  return characters;
}

// The file cut inside its last character beyond ASCII, as a copy broken off
// or an editor that counts bytes leaves it. It keeps two whole characters
// beyond ASCII or more: one alone is no evidence when the bytes also read as
// code page 932.
std::string CutInsideLastCharacter(Random& random) {
  std::string utf8 = AnyText(random);
  while (CharactersBeyondAscii(utf8) < 3) utf8 = AnyText(random);
  std::size_t start = utf8.size();
  while (static_cast<unsigned char>(utf8[--start]) < 0xC0) {}
  char32_t c = 0;
  const std::size_t length = DecodeUtf8(std::string_view(utf8).substr(start), c);
  utf8.resize(start + 1 + Below(random, length - 1));
  return utf8;
}

// A dictionary saved in UTF-8, some lines long, with text in another
// encoding added after lines_before of them: a line or two of its kind in
// code page 932 at its end, or one line in Latin-1 as pasted from a western
// page. The UTF-8 part holds at least twice as many Japanese characters as
// the added text holds characters beyond ASCII: a file that is not mostly
// UTF-8 is no strong evidence and is checked as code page 932.
template <class Added>
std::string WithAddedText(Random& random, std::size_t lines_before, std::size_t lines_after, Added&& added) {
  for (;;) {
    const Shape shape = AnyShape(random, OneOf(random, kDictionaryLines));
    const std::string before = Lines(random, shape, lines_before);
    const std::string after = Lines(random, shape, lines_after);
    const auto [bytes, characters] = added(random, shape);
    if (CharactersBeyondAscii(before + after) >= 2 * characters) return before + bytes + after;
  }
}

std::string WithShiftJisLines(Random& random) {
  return WithAddedText(random, 2 + Below(random, 6), 0, [](Random& r, const Shape& shape) {
    const std::string lines = Lines(r, shape, 1 + Below(r, 2));
    return std::pair(Sjis(lines), CharactersBeyondAscii(lines));
  });
}

std::string WithLatin1Line(Random& random) {
  static const std::string_view kLatin1Lines[] = {"|Beyonc\xE9|Beyonc\xE9|||", "|Caf\xE9 M\xFCller|\xA9 2001|||",
                                                  "|4273|\xC9" "ditions"};
  const std::size_t lines = 2 + Below(random, 6);
  const std::size_t before = Below(random, lines + 1);
  return WithAddedText(random, before, lines - before, [](Random& r, const Shape& shape) {
    const std::string_view line = OneOf(r, kLatin1Lines);
    const auto characters =
        static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) { return c < 0; }));
    return std::pair(std::string(line) + shape.end, characters);
  });
}

struct Group {
  const char* what;
  std::size_t files;
  std::function<std::string(Random&)> make;
  Encoding encoding;
};

// Every pair of half-width katakana: the smallest files (ﾅｶ is C5 B6, Ŷ in
// UTF-8).
std::vector<std::string> HalfWidthPairs() {
  std::vector<std::string> files;
  for (int first = 0xA1; first <= 0xDF; ++first) {
    for (int second = 0xA1; second <= 0xDF; ++second) {
      files.push_back({static_cast<char>(first), static_cast<char>(second)});
    }
  }
  return files;
}

TEST(SavedEncodingGeneratedTest, NamesAnEncodingOnlyOnStrongEvidence) {
  const Group groups[] = {
      {"Shift_JIS, half-width katakana only", 15000, [](Random& r) { return Sjis(HalfWidthText(r)); },
       Encoding::kCodePage932},
      {"Shift_JIS with full-width text", 5000, [](Random& r) { return Sjis(FullWidthText(r)); },
       Encoding::kCodePage932},
      {"UTF-8", 2000, AnyText, Encoding::kUtf8},
      {"UTF-8 with mark", 500, [](Random& r) { return "\xEF\xBB\xBF" + AnyText(r); }, Encoding::kUtf8},
      {"UTF-8 cut inside its last character", 2000, CutInsideLastCharacter, Encoding::kUtf8},
      {"UTF-8 with Shift_JIS lines added", 2000, WithShiftJisLines, Encoding::kUtf8},
      {"UTF-8 with a Latin-1 line", 1000, WithLatin1Line, Encoding::kUtf8},
      {"UTF-16 LE", 1000, [](Random& r) { return Utf16(AnyText(r), false, false); }, Encoding::kUtf16Le},
      {"UTF-16 LE with mark", 500, [](Random& r) { return Utf16(AnyText(r), false, true); }, Encoding::kUtf16Le},
      {"UTF-16 BE", 1000, [](Random& r) { return Utf16(AnyText(r), true, false); }, Encoding::kUtf16Be},
      {"UTF-16 BE with mark", 500, [](Random& r) { return Utf16(AnyText(r), true, true); }, Encoding::kUtf16Be},
  };
  // Each file taken for another encoding than its own fails the test; the
  // first few of a group are shown.
  const auto count = [](const char* what, const std::vector<std::string>& files, Encoding encoding) {
    std::size_t wrong = 0;
    for (const std::string& file : files) {
      if (EncodingOf(file).encoding != encoding && ++wrong <= 3) {
        ADD_FAILURE() << what << ": " << testing::PrintToString(file);
      }
    }
    std::printf("%-40s %6zu files, %zu taken for another encoding\n", what, files.size(), wrong);
  };
  count("Shift_JIS, pairs of half-width katakana", HalfWidthPairs(), Encoding::kCodePage932);
  Random random(20240601);
  for (const Group& group : groups) {
    std::vector<std::string> files;
    for (std::size_t n = 0; n < group.files; ++n) files.push_back(group.make(random));
    count(group.what, files, group.encoding);
  }
}

}  // namespace
}  // namespace bk::check
