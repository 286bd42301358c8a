#include "check-data/report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "check-data/messages.h"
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
                     const std::vector<std::string>& values, std::string_view text, std::size_t at) {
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
  Finding finding{severity, line, Fill(pattern, values), {}, 0};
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

std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size() + 64);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < values.size()) {
      const std::string_view value = values[static_cast<std::size_t>(next - '1')];
      if (value.size() <= kValueBytes) {
        out += Shown(value);
      } else {
        out += Shown(value.substr(0, CharacterStart(value, kValueBytes))) + kEllipsis;
      }
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string Shown(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "\r\n") == 0) {
      out += kLineBreakShown;
      i += 2;
      continue;
    }
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t length = CharLengthAt(text, i);
    const bool alone = IsLeadByte(b) && (length == 1 || text[i + 1] == '\0');
    if (b < 0x20 || alone) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%02X>", b);
      out += hex;
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

std::string Excerpt(std::string_view text, std::size_t at) {
  if (text.size() <= kShownBytes) return Shown(text);
  const std::size_t from = CharacterStart(text, at > kBytesBefore ? at - kBytesBefore : 0);
  const std::size_t to = CharacterStart(text, std::min(text.size(), from + kShownBytes));
  return (from > 0 ? kEllipsis : "") + Shown(text.substr(from, to - from)) + (to < text.size() ? kEllipsis : "");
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
  if (f.more > 0) row.texts.push_back(Fill(kMoreOnLine, {Grouped(f.more)}));
  return row;
}

ReportRow RowOf(const FileReport::Unlisted& u) {
  return {u.severity, u.first_line, false,
          Fill(kMoreInFile, {Grouped(u.count), Number(u.first_line), Grouped(kListedPerFile)}), {}};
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
  if (report.out_of_memory) return Fill(kOutOfMemoryIn, {report.name});
  if (!report.unreadable.empty()) return Fill(kUnreadable, {report.name, report.unreadable});
  if (!report.summary.empty()) return report.summary;
  return Fill(kSummary, {report.name, Number(report.lines), Number(report.entries),
                         Number(report.Count(Severity::kProblem)), Number(report.Count(Severity::kNote))});
}

std::string FormatReport(const FileReport& report, bool all_notes) {
  std::string out = Fill(kFileHeader, {report.name}) + "\n";
  for (const ReportRow& row : ReportRows(report, all_notes)) {
    std::string head = KindWord(row.severity);
    if (!head.empty()) head += " ";
    if (row.line_named) head += Fill(kLineNumber, {Number(row.line)}) + ": ";
    out += head + row.message + "\n";
    for (const std::string& text : row.texts) out += "    " + text + "\n";
  }
  return out + SummaryLine(report) + "\n";
}

}  // namespace bk::check
