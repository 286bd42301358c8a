#include "check-data/report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "check-data/messages.h"
#include "text/lead_byte.h"

namespace bk::check {

void FileReport::Add(Severity severity, std::size_t line, std::string message,
                     std::string_view text) {
  findings.push_back({severity, line, std::move(message), Shown(text)});
}

std::size_t FileReport::Count(Severity severity) const {
  return static_cast<std::size_t>(
      std::count_if(findings.begin(), findings.end(),
                    [severity](const Finding& f) { return f.severity == severity; }));
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size() + 64);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < values.size()) {
      out += Shown(values[static_cast<std::size_t>(next - '1')]);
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

std::string Number(std::size_t n) { return std::to_string(n); }

namespace {

void AppendFinding(const Finding& f, std::string& out) {
  std::string head;
  if (f.severity == Severity::kProblem) head = std::string(kProblem) + " ";
  if (f.severity == Severity::kNote) head = std::string(kNote) + " ";
  if (f.line > 0) head += Fill(kLineNumber, {Number(f.line)}) + ": ";
  out += head + f.message + "\n";
  if (!f.text.empty()) out += "    " + f.text + "\n";
}

}  // namespace

std::string FormatReport(const FileReport& report) {
  std::string out = Fill(kFileHeader, {report.name}) + "\n";
  for (Severity severity : {Severity::kInfo, Severity::kProblem, Severity::kNote}) {
    std::vector<const Finding*> shown;
    for (const Finding& f : report.findings) {
      if (f.severity == severity) shown.push_back(&f);
    }
    // By line; what concerns the whole file comes last.
    const auto order = [](const Finding* f) { return f->line == 0 ? SIZE_MAX : f->line; };
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const Finding* a, const Finding* b) { return order(a) < order(b); });
    for (const Finding* f : shown) AppendFinding(*f, out);
  }
  if (!report.unreadable.empty()) {
    out += Fill(kUnreadable, {report.name, report.unreadable}) + "\n";
  } else if (!report.summary.empty()) {
    out += report.summary + "\n";
  } else {
    out += Fill(kSummary,
                {report.name, Number(report.lines), Number(report.entries),
                 Number(report.Count(Severity::kProblem)), Number(report.Count(Severity::kNote))}) +
           "\n";
  }
  return out;
}

}  // namespace bk::check
