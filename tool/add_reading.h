// The one thing the window writes: a line that gives a name without a
// reading its reading, appended to AuthDB.dat in the working folder. The
// user's own lines are never rewritten, and no file is written over: the
// file is first copied to a backup of a name that no file has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "check-data/queries.h"

namespace bk::tool {

// The line "|key form|name|reading||" without its line ending. The key form
// is the one the lookup searched for (the log's), which differs from the
// name's own when a dictionary line renamed the name.
std::string ReadingLineText(std::string_view key_form, std::string_view name, std::string_view reading);

// What to append to the dictionary, or why nothing may be.
struct ReadingLine {
  std::string refusal;   // a plain sentence, code page 932; empty when the line may be added
  std::string addition;  // the line ending the file's last line lacks, the line and its ending
};

// The line for the dictionary's bytes (nullopt: there is no file yet), ended
// as the file ends its lines (CR LF when it has none). Refused, with the
// line concerned and what to do, when the line would not be reached or would
// change what another line gives: the file is not code page 932; a zero
// byte hides what follows it; the key already stands before it; an earlier
// line renames another key to this name without a reading; the last line
// has no closing bar, so that the new line would become that line's columns.
// Refused too when the key form is empty, the reading is empty, or the name,
// key form or reading is not whole characters or holds a bar or a line
// break, which would break the line's columns. Texts are code page 932.
ReadingLine PlanReadingLine(std::optional<std::string_view> dictionary, std::string_view key_form,
                            std::string_view name, std::string_view reading);

// The first of AuthDB.dat.bak, AuthDB.dat.bak2, AuthDB.dat.bak3, ... that
// names no file in work_dir.
std::string FreeBackupName(std::string_view work_dir);

struct AddedReading {
  std::string refusal;       // why nothing was added (code page 932); empty when the line was added
  std::string line;          // the line added, without its ending
  std::string backup;        // the file name of the backup; empty when there was no file to copy
  check::StoredAuthor next;  // what the next lookup stores for the name, read back after adding
  bool checked = false;      // whether the file could be read back

  // Whether the next lookup stores the reading that was added.
  bool TakesEffect(std::string_view reading) const { return checked && next.reading == reading; }
};

// Adds the line to work_dir's AuthDB.dat, and reads back through the
// lookup's own author search what the next lookup stores. The file is copied
// to a free backup name first, unless earlier_backup names the backup that
// this window made of it already (the file as it was before the window
// changed it); the file stays untouched when refused.
AddedReading AddReading(std::string_view work_dir, std::string_view key_form, std::string_view name,
                        std::string_view reading, std::string_view earlier_backup);

}  // namespace bk::tool
