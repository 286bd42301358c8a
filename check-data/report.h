// What check-data finds in one file, and how it is shown. All texts are code
// page 932, as the files themselves; the output is converted at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bk::check {

enum class Severity {
  kInfo,       // what the plug-in reads: values, settings
  kProblem,    // the entry does not work as written
  kNote,       // works, but a credit written so is likely to be caught: listed apart
  kQuietNote,  // works, and worth knowing: counted, listed only on request
};

struct Finding {
  Severity severity;
  std::size_t line;  // 1-based; 0 for the file as a whole
  std::string message;
  std::vector<std::string> texts;  // shown below the message, each cut to a readable length
  std::size_t more = 0;            // further findings of the same kind on this line, only counted
};

struct FileReport {
  explicit FileReport(std::string_view file, bool is_present = false)
      : name(file), present(is_present) {}

  std::string name;
  bool present = false;
  std::string unreadable;  // the reason, when the file exists but cannot be read
  bool out_of_memory = false;
  std::string summary;     // shown instead of the counts when set (a missing file, say)
  std::size_t lines = 0;
  std::size_t entries = 0;
  std::vector<Finding> findings;
  // Per pattern with findings only counted beyond those listed in the file:
  // how many, and the line of the first one listed.
  struct Unlisted {
    Severity severity;
    std::size_t first_line;
    std::size_t count;
  };
  std::vector<Unlisted> unlisted;

  // Adds the finding: the pattern filled with the values, and the text in
  // question (a line, say) shown around its byte at. On one line, findings of
  // one pattern after the first few are only counted, so that a line with
  // thousands of them gives a report of readable length; so are those of one
  // pattern in the file past the first thousand, so that a file with a
  // mistake on every line gives a report that can be read, and memory that
  // does not grow with the file. The pattern is one of the texts of
  // messages.h: it tells the kinds apart.
  void Add(Severity severity, std::size_t line, std::string_view pattern,
           std::initializer_list<std::string_view> values = {}, std::string_view text = {}, std::size_t at = 0);
  // Shows one more text below the finding added last, unless it was only counted.
  void AddText(std::string_view text);
  // Problems, notes of both kinds (kNote) or the quiet ones, the counted
  // ones too.
  std::size_t Count(Severity severity) const;

 private:
  struct Kind {
    std::size_t count;
    std::size_t finding;  // index of the last one listed
  };
  struct KindKey {
    std::size_t scope;  // the line; for the whole file, the severity
    const char* pattern;
    bool operator==(const KindKey& other) const { return scope == other.scope && pattern == other.pattern; }
  };
  struct KindHash {
    std::size_t operator()(const KindKey& k) const {
      return std::hash<const void*>()(k.pattern) ^ (k.scope * 0x9E3779B97F4A7C15ull);
    }
  };
  // Per pattern and severity: the findings listed in the file, and the index
  // in unlisted.
  struct FileKind {
    std::size_t listed = 0;
    std::size_t first_line = 0;
    std::size_t unlisted = SIZE_MAX;
  };
  std::unordered_map<KindKey, Kind, KindHash> kinds_;  // only of lines with a listed finding
  std::unordered_map<KindKey, FileKind, KindHash> file_kinds_;  // by severity and pattern
  std::size_t problems_ = 0;
  std::size_t notes_ = 0;
  std::size_t quiet_notes_ = 0;
  bool last_listed_ = false;
};

// The template with %1, %2, ... replaced by the values quoted from a file:
// each made Printable and cut to a readable length. The values are views, so
// a finding that is only counted costs its caller no copies.
std::string FillQuoted(std::string_view pattern, std::initializer_list<std::string_view> values);
// The same with every value whole: for what a user asked about and what the
// lookup makes of it, which are the answer itself, not a quote from a file.
std::string FillWhole(std::string_view pattern, std::initializer_list<std::string_view> values);
// The bytes in hexadecimal, two digits each, apart by spaces: "83 00".
std::string HexBytes(std::string_view bytes);
// A text made safe to print: CR LF as <改行>; other control bytes, and a
// first byte of a two-byte character with nothing after it, as <0D>, <83>
// (such a byte would swallow what follows when the report is converted).
std::string Printable(std::string_view text);
// The same, appended to out.
void AppendPrintable(std::string& out, std::string_view text);
// A long text cut to a readable length around its byte at, on character
// boundaries, with "…" where something is left out; made Printable.
std::string Excerpt(std::string_view text, std::size_t at = 0);
// A number in decimal.
std::string Number(std::size_t n);

// One finding as a list shows it: its kind, the line it concerns, the
// message and the texts shown below it (the further ones on its line
// counted among them).
struct ReportRow {
  Severity severity;
  std::size_t line;  // 0 for the file as a whole
  bool line_named;   // the report names the line before the message
  std::string message;
  std::vector<std::string> texts;
};

// "問題" for a problem, "注意" for a note of either kind, "" for information.
std::string KindWord(Severity severity);

// The findings of the report in the order it lists them: information, then
// problems, then notes, each in line order, the whole file's last. Notes of
// the quiet kind are listed only with all_notes.
std::vector<ReportRow> ReportRows(const FileReport& report, bool all_notes);

// The line that closes the file's report: its counts, or why it has none.
std::string SummaryLine(const FileReport& report);

// The report of one file: its findings (information, then problems, then
// notes, each in line order, the whole file's last) and its summary line.
// Notes of the quiet kind are listed only with all_notes.
std::string FormatReport(const FileReport& report, bool all_notes);

}  // namespace bk::check
