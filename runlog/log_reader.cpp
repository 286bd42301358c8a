#include "runlog/log_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <optional>

#include "runlog/log_labels.h"
#include "runlog/log_text.h"
#include "runlog/messages.h"
#include "runlog/notes.h"
#include "runlog/run_log.h"
#include "text/ansi_text.h"
#include "text/fill_places.h"
#include "text/lines.h"
#include "text/utf8.h"

namespace bk {
namespace {

using namespace log_labels;
using namespace log_messages;

constexpr std::size_t kCodeCells = std::size(kCodeHeadings);
constexpr std::size_t kNameCells = std::size(kNameHeadings);

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kFullWidthSpace = "\x81\x40";
// A log saved as UTF-8 is converted this many bytes at a time, so that the
// conversion holds the wide form of one piece only.
constexpr std::size_t kUtf8Piece = 1 << 16;

struct HeaderRow {
  const char* label;
  std::string LogReading::*value;
};
constexpr HeaderRow kHeaderRows[] = {
    {kVersion, &LogReading::version},        {kDate, &LogReading::date},
    {kInputLines, &LogReading::input_lines}, {kResultLines, &LogReading::result_lines},
    {kResultFile, &LogReading::result_path}, {kEnding, &LogReading::ending}};

template <std::size_t Count>
std::string Joined(const std::array<std::string, Count>& headings) {
  std::string row = headings[0];
  for (std::size_t i = 1; i < Count; ++i) row += "\t" + headings[i];
  return row;
}

// The words the file holds, in code page 932, converted once.
struct AnsiWords {
  std::string title;
  std::array<std::string, std::size(kHeaderRows)> header;
  std::array<std::string, kCodeCells> code_headings;
  std::array<std::string, kNameCells> name_headings;
  std::string code_heading_row;  // the headings as one line
  std::string name_heading_row;
  std::string book_word;
};

const AnsiWords& Texts() {
  static const AnsiWords texts = [] {
    AnsiWords made;
    made.title = Utf8ToAnsi(kTitleRow);
    for (std::size_t i = 0; i < made.header.size(); ++i) made.header[i] = Utf8ToAnsi(kHeaderRows[i].label);
    for (std::size_t i = 0; i < kCodeCells; ++i) made.code_headings[i] = Utf8ToAnsi(kCodeHeadings[i]);
    for (std::size_t i = 0; i < kNameCells; ++i) made.name_headings[i] = Utf8ToAnsi(kNameHeadings[i]);
    made.code_heading_row = Joined(made.code_headings);
    made.name_heading_row = Joined(made.name_headings);
    made.book_word = OutcomeWord(Outcome::kBook);
    return made;
  }();
  return texts;
}

// The first cells of a line, at most Count of them.
template <std::size_t Count>
struct Cells {
  std::array<std::string_view, Count> cells{};
  std::size_t count = 0;  // the line's cells, up to Count
};

// The cells of the line that text starts with (up to its first CR, LF or
// its end). The reader looks no further than the last cell it needs,
// however many tabs follow.
template <std::size_t Count>
Cells<Count> FirstCells(std::string_view text) {
  Cells<Count> found;
  std::size_t start = 0;
  for (std::size_t i = 0;; ++i) {
    const bool line_end = i == text.size() || text[i] == '\r' || text[i] == '\n';
    if (line_end || text[i] == '\t') {
      found.cells[found.count++] = text.substr(start, i - start);
      if (line_end || found.count == Count) return found;
      start = i + 1;
    }
  }
}

using LineCells = Cells<kCodeCells>;  // as many as the widest row has

template <std::size_t Count>
bool StartsWithHeadings(const LineCells& line, const std::array<std::string, Count>& headings) {
  return line.count >= Count && std::equal(headings.begin(), headings.end(), line.cells.begin());
}

// The file ends in the line, and the line is the start of a heading row:
// the log was cut in that row, and the missing section says so.
bool EndsInHeading(std::string_view line, std::string_view text) {
  const auto begins = [&](const std::string& row) { return row.compare(0, line.size(), line) == 0; };
  return line.data() + line.size() == text.data() + text.size() &&
         (begins(Texts().code_heading_row) || begins(Texts().name_heading_row));
}

// Spaces and tabs only, half- or full-width: nothing a reader could lose.
bool IsBlank(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ' ' || line[i] == '\t') continue;
    if (line.compare(i, kFullWidthSpace.size(), kFullWidthSpace) != 0) return false;
    ++i;
  }
  return true;
}

// The layout number at the start of the title row's second cell; 0 when
// there is none.
int FormatOf(std::string_view cell) {
  int format = 0;
  return std::from_chars(cell.data(), cell.data() + cell.size(), format).ec == std::errc() ? format : 0;
}

std::string OtherFormatProblem(int format) {
  return FillPlaces(AnsiText<kOtherFormat>(), {format == 0 ? std::string("?") : std::to_string(format)});
}

// UTF-8 in code page 932, a piece of whole characters at a time. A byte
// that starts no well-formed character becomes '?' by itself, so that it
// never takes a tab or a line end after it along. No character takes more
// bytes in code page 932 than in UTF-8: the result fits in the input's room.
std::string AnsiOfUtf8(std::string_view utf8) {
  std::string ansi;
  ansi.reserve(utf8.size());
  std::size_t piece = 0;  // where the characters not yet converted start
  const auto convert_piece = [&](std::size_t end) {
    if (end > piece) ansi += Utf8ToAnsi(utf8.substr(piece, end - piece));
    piece = end;
  };
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t character = 0;
    const std::size_t length = DecodeUtf8(utf8.substr(i), character);
    if (length == 0) {
      convert_piece(i);
      ansi += '?';
      piece = ++i;
    } else {
      i += length;
      if (i - piece >= kUtf8Piece) convert_piece(i);
    }
  }
  convert_piece(utf8.size());
  return ansi;
}

// Rows are kept as 32-bit places in the text: a log of 4 GiB or more, which
// the 32-bit window could never have held, is read up to there.
void KeepWithinPlaces(std::string& text) {
  constexpr std::uint64_t kMost = std::numeric_limits<std::uint32_t>::max();
  if (static_cast<std::uint64_t>(text.size()) > kMost) text.resize(static_cast<std::size_t>(kMost));
}

// The problems of single lines: the first ones as sentences, the rest only
// counted, so that a file of junk lines makes a short list.
class LineProblems {
 public:
  // sentence: code page 932, %1 for the line's number.
  void Add(std::size_t line, const std::string& sentence) {
    if (listed_.size() < kMostListedLineProblems) {
      listed_.push_back(FillPlaces(sentence, {std::to_string(line)}));
    } else {
      ++unlisted_;
    }
  }

  void MoveTo(std::vector<std::string>& problems) {
    std::move(listed_.begin(), listed_.end(), std::back_inserter(problems));
    if (unlisted_ > 0) {
      problems.push_back(FillPlaces(AnsiText<kMoreProblems>(), {std::to_string(unlisted_)}));
    }
  }

 private:
  std::vector<std::string> listed_;
  std::size_t unlisted_ = 0;
};

enum class Section { kHeader, kCodes, kNames };

void ReadHeaderRow(const LineCells& line, std::size_t number, LogReading& reading, LineProblems& problems) {
  const AnsiWords& texts = Texts();
  for (std::size_t i = 0; i < texts.header.size(); ++i) {
    if (line.cells[0] == texts.header[i]) {
      reading.*kHeaderRows[i].value = std::string(line.count > 1 ? line.cells[1] : std::string_view());
      return;
    }
  }
  problems.Add(number, AnsiText<kUnknownRow>());
}

// The lines after the title row. Sections start at their heading rows,
// wherever those stand; blank lines are passed over. A row short of cells
// is told as cut short only when it is the last: the file ended in it.
void ReadSections(std::shared_ptr<const std::string> text, LogReading& reading) {
  const AnsiWords& texts = Texts();
  std::deque<std::uint32_t> code_starts, name_starts;
  LineProblems problems;
  Section section = Section::kHeader;
  bool codes_seen = false, names_seen = false;
  std::size_t short_row = 0;  // the last row's line number when it was short of cells
  LineReader lines(*text);
  lines.Next();
  for (std::size_t number = 2; const std::optional<std::string_view> line = lines.Next(); ++number) {
    if (IsBlank(*line)) continue;
    if (short_row > 0) problems.Add(short_row, AnsiText<kRowShort>());
    short_row = 0;
    const LineCells cells = FirstCells<kCodeCells>(*line);
    if (StartsWithHeadings(cells, texts.code_headings)) {
      section = Section::kCodes;
      codes_seen = true;
    } else if (StartsWithHeadings(cells, texts.name_headings)) {
      section = Section::kNames;
      names_seen = true;
    } else if (EndsInHeading(*line, *text)) {
      continue;  // the section it begins is missing, which tells the cut
    } else if (section == Section::kHeader) {
      ReadHeaderRow(cells, number, reading, problems);
    } else {
      const bool codes = section == Section::kCodes;
      (codes ? code_starts : name_starts).push_back(static_cast<std::uint32_t>(line->data() - text->data()));
      if (cells.count < (codes ? kCodeCells : kNameCells)) short_row = number;
    }
  }
  if (short_row > 0) problems.Add(short_row, AnsiText<kRowCut>());
  problems.MoveTo(reading.problems);
  if (!codes_seen) reading.problems.push_back(names_seen ? AnsiText<kCodeHeadingsMissing>() : AnsiText<kCodesMissing>());
  if (codes_seen && !names_seen) reading.problems.push_back(AnsiText<kNamesMissing>());
  reading.codes = LoggedRows<LoggedCode>(text, std::move(code_starts));
  reading.names = LoggedRows<LoggedName>(std::move(text), std::move(name_starts));
}

}  // namespace

template <>
LoggedCode LoggedRows<LoggedCode>::operator[](std::size_t i) const {
  const auto c = FirstCells<kCodeCells>(std::string_view(*text_).substr(starts_[i])).cells;
  return {c[0], c[1], c[2], c[3], c[4], c[5], c[3] == Texts().book_word};
}

template <>
LoggedName LoggedRows<LoggedName>::operator[](std::size_t i) const {
  const auto c = FirstCells<kNameCells>(std::string_view(*text_).substr(starts_[i])).cells;
  return {c[0], c[1], c[2]};
}

// The first line is looked at before anything else is done: a file that is
// no log costs nothing more. UTF-8 is told by its byte-order mark or by the
// title row in UTF-8.
LogReading ReadRunLogText(std::string text) {
  LogReading reading;
  const bool marked = std::string_view(text).substr(0, kUtf8Mark.size()) == kUtf8Mark;
  const std::string_view unmarked = std::string_view(text).substr(marked ? kUtf8Mark.size() : 0);
  const Cells<2> title = FirstCells<2>(unmarked);
  const bool utf8 = marked || title.cells[0] == kTitleRow;
  if (title.cells[0] != (utf8 ? std::string_view(kTitleRow) : std::string_view(Texts().title))) {
    reading.problems.push_back(AnsiText<kNotALog>());
    return reading;
  }
  reading.format = FormatOf(title.cells[1]);
  if (reading.format != kRunLogFormat) reading.problems.push_back(OtherFormatProblem(reading.format));
  if (utf8) text = AnsiOfUtf8(unmarked);
  KeepWithinPlaces(text);
  ReadSections(std::make_shared<const std::string>(std::move(text)), reading);
  return reading;
}

}  // namespace bk
