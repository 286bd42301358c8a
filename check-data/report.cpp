#include "check-data/report.h"

#include <algorithm>
#include <cstdint>

#include "check-data/messages.h"
#include "text/fill_places.h"
#include "text/lead_byte.h"

namespace bk::check {
namespace {

// Findings of one pattern listed per line before the rest are only counted.
constexpr std::size_t kListedPerLine = 3;
// Findings of one pattern listed per file, the lines of a few screens.
constexpr std::size_t kListedPerFile = 1000;
// Bytes of a text shown below a finding, and of a value in a message.
constexpr std::size_t kShownBytes = 120;
constexpr std::size_t kValueBytes = 100;
// Bytes shown before the place a finding points at.
constexpr std::size_t kBytesBefore = 40;

// The start of the character that holds byte i, or i itself at the end. A
// byte that is no first byte ends a character, so from the last one before
// i the first bytes pair up.
std::size_t CharacterStart(std::string_view text, std::size_t i) {
  if (i >= text.size()) return text.size();
  std::size_t known = i;
  while (known > 0 && IsLeadByte(static_cast<unsigned char>(text[known - 1]))) --known;
  return (i - known) % 2 == 0 ? i : i - 1;
}

bool IsNote(Severity severity) { return severity == Severity::kNote || severity == Severity::kQuietNote; }

// 4,093
std::string Grouped(std::size_t n) {
  std::string digits = std::to_string(n);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace

void FileReport::Add(Severity severity, std::size_t line, std::string_view pattern,
                     std::initializer_list<std::string_view> values, std::string_view text, std::size_t at) {
  if (severity == Severity::kProblem) ++problems_;
  if (IsNote(severity)) ++notes_;
  if (severity == Severity::kQuietNote) ++quiet_notes_;
  last_listed_ = false;
  if (line > 0) {
    const auto listed_here = kinds_.find(KindKey{line, pattern.data()});
    if (listed_here != kinds_.end() && ++listed_here->second.count > kListedPerLine) {
      ++findings[listed_here->second.finding].more;
      return;
    }
    // A pattern can be a note of either kind: each kind is counted apart.
    FileKind& in_file = file_kinds_[KindKey{static_cast<std::size_t>(severity), pattern.data()}];
    if (listed_here != kinds_.end()) {
      listed_here->second.finding = findings.size();
    } else {
      if (in_file.listed == kListedPerFile) {
        if (in_file.unlisted == SIZE_MAX) {
          in_file.unlisted = unlisted.size();
          unlisted.push_back({severity, in_file.first_line, 0});
        }
        ++unlisted[in_file.unlisted].count;
        return;
      }
      kinds_.emplace(KindKey{line, pattern.data()}, Kind{1, findings.size()});
    }
    if (in_file.listed++ == 0) in_file.first_line = line;
  }
  Finding finding{severity, line, FillQuoted(pattern, values), {}, 0};
  if (!text.empty()) finding.texts.push_back(Excerpt(text, at));
  findings.push_back(std::move(finding));
  last_listed_ = true;
}

void FileReport::AddText(std::string_view text) {
  if (last_listed_) findings.back().texts.push_back(Excerpt(text));
}

std::size_t FileReport::Count(Severity severity) const {
  if (severity == Severity::kProblem) return problems_;
  if (severity == Severity::kQuietNote) return quiet_notes_;
  return severity == Severity::kNote ? notes_ : 0;
}

namespace {

// FillQuoted's work; values longer than most bytes are cut.
std::string FillCut(std::string_view pattern, std::initializer_list<std::string_view> values, std::size_t most) {
  return FillPlacesWith(pattern, values.size(), [&](std::string& out, std::size_t i) {
    const std::string_view value = values.begin()[i];
    if (value.size() <= most) {
      AppendPrintable(out, value);
    } else {
      AppendPrintable(out, value.substr(0, CharacterStart(value, most)));
      out += kEllipsis;
    }
  });
}

}  // namespace

std::string FillQuoted(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillCut(pattern, values, kValueBytes);
}

std::string FillWhole(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillCut(pattern, values, std::string_view::npos);
}

std::string HexBytes(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

// Characters that are shown as they are go out in runs, not one by one.
void AppendPrintable(std::string& out, std::string_view text) {
  std::size_t done = 0;  // the text is copied up to here
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0x20 && !IsLeadByte(b)) {
      ++i;
      continue;
    }
    out.append(text, done, i - done);
    const bool paired = IsLeadByte(b) && i + 1 < text.size() && text[i + 1] != '\0';
    if (b == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += kLineBreakShown;
      i += 2;
    } else if (paired) {
      out.append(text, i, 2);
      i += 2;
    } else {
      out += '<' + HexBytes(text.substr(i, 1)) + '>';
      ++i;
    }
    done = i;
  }
  out.append(text, done);
}

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendPrintable(out, text);
  return out;
}

std::string Excerpt(std::string_view text, std::size_t at) {
  if (text.size() <= kShownBytes) return Printable(text);
  const std::size_t from = CharacterStart(text, at > kBytesBefore ? at - kBytesBefore : 0);
  const std::size_t to = CharacterStart(text, std::min(text.size(), from + kShownBytes));
  return (from > 0 ? kEllipsis : "") + Printable(text.substr(from, to - from)) + (to < text.size() ? kEllipsis : "");
}

std::string Number(std::size_t n) { return std::to_string(n); }

std::string KindWord(Severity severity) {
  if (severity == Severity::kProblem) return kProblem;
  return IsNote(severity) ? kNote : "";
}

namespace {

// Whether the group of the severity lists a finding of the given one.
bool Lists(Severity group, Severity severity, bool all_notes) {
  return severity == group || (group == Severity::kNote && all_notes && severity == Severity::kQuietNote);
}

ReportRow RowOf(const Finding& f) {
  ReportRow row{f.severity, f.line, f.line > 0, f.message, f.texts};
  if (f.more > 0) row.texts.push_back(FillQuoted(kMoreOnLine, {Grouped(f.more)}));
  return row;
}

ReportRow RowOf(const FileReport::Unlisted& u) {
  return {u.severity, u.first_line, false,
          FillQuoted(kMoreInFile, {Grouped(u.count), Number(u.first_line), Grouped(kListedPerFile)}), {}};
}

}  // namespace

std::vector<ReportRow> ReportRows(const FileReport& report, bool all_notes) {
  std::vector<ReportRow> rows;
  for (Severity severity : {Severity::kInfo, Severity::kProblem, Severity::kNote}) {
    std::vector<const Finding*> shown;
    for (const Finding& f : report.findings) {
      if (Lists(severity, f.severity, all_notes)) shown.push_back(&f);
    }
    // By line; what concerns the whole file comes last.
    const auto order = [](const Finding* f) { return f->line == 0 ? SIZE_MAX : f->line; };
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const Finding* a, const Finding* b) { return order(a) < order(b); });
    for (const Finding* f : shown) rows.push_back(RowOf(*f));
    for (const FileReport::Unlisted& u : report.unlisted) {
      if (Lists(severity, u.severity, all_notes)) rows.push_back(RowOf(u));
    }
  }
  return rows;
}

std::string SummaryLine(const FileReport& report) {
  if (report.out_of_memory) return FillQuoted(kOutOfMemoryIn, {report.name});
  if (!report.unreadable.empty()) return FillQuoted(kUnreadable, {report.name, report.unreadable});
  if (!report.summary.empty()) return report.summary;
  return FillQuoted(kSummary, {report.name, Number(report.lines), Number(report.entries),
                         Number(report.Count(Severity::kProblem)), Number(report.Count(Severity::kNote))});
}

std::string FormatReport(const FileReport& report, bool all_notes) {
  std::string out = FillQuoted(kFileHeader, {report.name}) + "\n";
  for (const ReportRow& row : ReportRows(report, all_notes)) {
    std::string head = KindWord(row.severity);
    if (!head.empty()) head += " ";
    if (row.line_named) head += FillQuoted(kLineNumber, {Number(row.line)}) + ": ";
    out += head + row.message + "\n";
    for (const std::string& text : row.texts) out += "    " + text + "\n";
  }
  return out + SummaryLine(report) + "\n";
}

}  // namespace bk::check
