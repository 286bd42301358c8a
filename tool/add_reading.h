// The one thing the window writes: a line that gives a name without a
// reading its reading, appended to AuthDB.dat in the working folder. The
// user's own lines are never rewritten; the file is copied to AuthDB.dat.bak
// first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bk::tool {

inline constexpr std::string_view kAuthorBackupFile = "AuthDB.dat.bak";

// The line "|key|name|reading||" without its line ending.
std::string ReadingLineText(std::string_view name, std::string_view reading);

// What to append to the dictionary, or why nothing may be.
struct ReadingLine {
  std::string refusal;   // a plain sentence, code page 932; empty when the line may be added
  std::string addition;  // the line ending the file's last line lacks, the line and its ending
};

// The line "|key|name|reading||" for the dictionary's bytes (nullopt: there
// is no file yet), ended as the file ends its lines (CR LF when it has
// none). Refused when the file is not code page 932, when the lookup would
// stop at a place of the file before the new line (a line that captures the
// name), when a zero byte hides what follows it, when the name's key form is
// empty, or when the reading is empty or would break the line's columns.
// Texts are code page 932.
ReadingLine PlanReadingLine(std::optional<std::string_view> dictionary, std::string_view name,
                            std::string_view reading);

// Adds the line to work_dir's AuthDB.dat after copying the file to
// AuthDB.dat.bak; the file stays untouched when refused. Empty when the line
// was added, else why not (a refusal or the system's reason, code page 932).
std::string AddReading(std::string_view work_dir, std::string_view name, std::string_view reading);

}  // namespace bk::tool
