// What check-data finds in one file, and how it is shown. All texts are code
// page 932, as the files themselves; the output is converted at the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bk::check {

enum class Severity {
  kInfo,     // what the plug-in reads: values, settings
  kProblem,  // the entry does not work as written
  kNote,     // works, but may surprise: listed apart from the problems
};

struct Finding {
  Severity severity;
  std::size_t line;  // 1-based; 0 for the file as a whole
  std::string message;
  std::string text;  // the line or text in question; may be empty
};

struct FileReport {
  explicit FileReport(std::string_view file, bool is_present = false)
      : name(file), present(is_present) {}

  std::string name;
  bool present = false;
  std::string unreadable;  // the reason, when the file exists but cannot be read
  std::string summary;     // shown instead of the counts when set (a missing file, say)
  std::size_t lines = 0;
  std::size_t entries = 0;
  std::vector<Finding> findings;

  void Add(Severity severity, std::size_t line, std::string message, std::string_view text = {});
  std::size_t Count(Severity severity) const;
};

// The template with %1, %2, ... replaced by the values, as Shown.
std::string Fill(std::string_view pattern, const std::vector<std::string>& values);
// A text as it may be shown: CR LF as <改行>; other control bytes, and a
// first byte of a two-byte character with nothing after it, as <0D>, <83>
// (such a byte would swallow what follows when the report is converted).
std::string Shown(std::string_view text);
// A number in decimal.
std::string Number(std::size_t n);

// The report of one file: its findings (information, then problems, then
// notes, each in line order, the whole file's last) and its summary line.
std::string FormatReport(const FileReport& report);

}  // namespace bk::check
