#include "record/result_line.h"

#include <algorithm>
#include <array>

#include "text/width.h"

namespace bk {
namespace {

// Position of the first byte at or after i that is not a NUL.
std::size_t SkipNuls(std::string_view value, std::size_t i) {
  while (i < value.size() && value[i] == '\0') ++i;
  return i;
}

// Every NUL is dropped: the host reads the file as text and would stop at
// it, losing every later book. A NUL is never a trail byte, so no character
// changes. Then CR LF becomes "$$", '"' the full-width closing quote and ','
// the full-width comma. The bytes are matched one by one, not per character:
// in valid text none of them can be a trail byte, so that is the same thing,
// and after a stray lead byte it still keeps every separator and line break
// out of the value, so the line keeps its 68 columns. Calls emit with the
// pieces of the escaped value in order: runs of bytes as they are, and the
// replacements.
template <typename Emit>
void EmitEscaped(std::string_view value, Emit emit) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    std::string_view replacement;
    std::size_t replaced = 1;
    if (c == '\0') {
      // dropped: the replacement is empty
    } else if (const std::size_t next = SkipNuls(value, i + 1);
               c == '\r' && next < value.size() && value[next] == '\n') {
      replacement = "$$";
      replaced = next - i + 1;
    } else if (c == '"') {
      replacement = "\x81\x68";  // ” (full-width closing quotation mark)
    } else if (c == ',') {
      replacement = "\x81\x43";  // ， (full-width comma)
    } else {
      continue;
    }
    emit(value.substr(plain, i - plain));
    emit(replacement);
    i += replaced - 1;
    plain = i + 1;
  }
  emit(value.substr(plain));
}

// Quoted exactly when the escaped value holds a byte from 1 to 32.
bool NeedsQuotes(std::string_view escaped_piece) {
  for (char c : escaped_piece) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 1 && b <= 32) return true;
  }
  return false;
}

}  // namespace

// The host's layout has two columns that the record has no field for: they
// are written empty, and every later field moves one column on.
int FieldOfColumn(int column) {
  if (column == 19 || column == 40) return -1;
  return column < 19 ? column : column < 40 ? column - 1 : column - 2;
}

std::string ResultLine(TBase& record) {
  for (int index : {field::TitleReading, field::Author1Reading, field::Author2Reading}) {
    record[index] = MapHalfWidthAnsi(record[index]);
  }
  // Sized first, then written once: a long description is copied into the
  // line and nowhere else.
  std::array<bool, kColumnCount> quoted{};
  std::size_t size = kColumnCount - 1;
  for (int column = 0; column < kColumnCount; ++column) {
    const int index = FieldOfColumn(column);
    if (index < 0) continue;
    EmitEscaped(record[index], [&](std::string_view piece) {
      size += piece.size();
      quoted[column] = quoted[column] || NeedsQuotes(piece);
    });
    if (quoted[column]) size += 2;
  }
  std::string line;
  line.reserve(size);
  for (int column = 0; column < kColumnCount; ++column) {
    if (column > 0) line += ',';
    const int index = FieldOfColumn(column);
    if (index < 0) continue;
    if (quoted[column]) line += '"';
    EmitEscaped(record[index], [&](std::string_view piece) { line.append(piece); });
    if (quoted[column]) line += '"';
  }
  return line;
}

std::vector<std::string> SplitResultLine(std::string_view line) {
  std::vector<std::string> values(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        values.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        values.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      values.emplace_back();
    } else {
      values.back() += c;
    }
  }
  return values;
}

TBase ParseResultLine(std::string_view line) {
  const std::vector<std::string> values = SplitResultLine(line);
  TBase record;
  const int columns = std::min(static_cast<int>(values.size()), kColumnCount);
  for (int column = 0; column < columns; ++column) {
    const int index = FieldOfColumn(column);
    if (index >= 0) record[index] = values[column];
  }
  return record;
}

}  // namespace bk
