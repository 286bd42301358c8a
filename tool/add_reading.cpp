#include "tool/add_reading.h"

#include <algorithm>

#include "check-data/saved_encoding.h"
#include "contributors/author_dictionary.h"
#include "contributors/dictionary_file.h"
#include "platform/files.h"
#include "text/fill_places.h"
#include "text/find.h"
#include "text/find_byte.h"
#include "text/lead_byte.h"
#include "text/lines.h"
#include "text/utf8.h"
#include "tool/system_reason.h"
#include "tool/window_texts.h"

namespace bk::tool {
namespace {

constexpr std::string_view kBackupStem = "AuthDB.dat.bak";
constexpr std::string_view kTerminator = "|\r\n";

using namespace texts;

bool IsTrailByte(unsigned char byte) { return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC); }

enum class TextFault { kNone, kNotWhole, kBreaksColumns };

// Read character by character, as the lookup finds a line's columns: a bar
// or a control byte that starts a character would end a column or a line,
// and a lead byte without its trail would take the byte after it (the
// line's next bar) into its character.
TextFault FaultOf(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (IsLeadByte(byte)) {
      if (i + 1 == text.size() || !IsTrailByte(static_cast<unsigned char>(text[i + 1]))) return TextFault::kNotWhole;
      ++i;
    } else if (byte == '|' || byte < 0x20 || byte == 0x7F) {
      return TextFault::kBreaksColumns;
    }
  }
  return TextFault::kNone;
}

// The file's first line ending; CR LF, as Notepad writes, when it has none.
std::string LineEndingOf(std::string_view bytes) {
  const std::size_t at = bytes.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\r\n";
  if (bytes[at] == '\n') return "\n";
  return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

// 1-based number of the line of the joined text that holds position at.
std::size_t LineNumberAt(std::string_view text, std::size_t at) {
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

std::vector<std::string_view> Columns(std::string_view line) {
  std::vector<std::string_view> columns;
  std::size_t from = 0;
  for (std::size_t i = 0; i < line.size(); i += CharLengthAt(line, i)) {
    if (line[i] != '|') continue;
    columns.push_back(line.substr(from, i - from));
    from = i + 1;
  }
  columns.push_back(line.substr(from));
  return columns;
}

// The number of a line "|other key|name|" with an empty reading: the lookup
// finds the page's name under the other key and stores the name without a
// reading, whatever a line for the name's own key says. 0 when none.
std::size_t RenamingLine(std::string_view text, std::string_view key_form, std::string_view name) {
  std::size_t number = 0;
  for (std::string_view line : SplitLines(text)) {
    ++number;
    const std::vector<std::string_view> columns = Columns(line);
    if (columns.size() >= 4 && columns[0].empty() && columns[1] != key_form && columns[2] == name &&
        columns[3].empty()) {
      return number;
    }
  }
  return 0;
}

// The number of the last line whose columns would run on into a line added
// at the end: the lookup reads a key's columns up to the next "|" CR LF
// after the key, so every line after the last "|" CR LF that could hold a
// key (two bars), and the line of that "|" CR LF when its key ends at that
// bar ("|key|" alone), would take the new line into its columns. 0 when none.
std::size_t UnclosedLine(std::string_view text) {
  const std::size_t last = text.rfind(kTerminator);
  std::size_t found = 0, number = 1, start = 0;
  if (last != std::string_view::npos) {
    const std::size_t line_end_before = text.rfind('\n', last);
    start = line_end_before == std::string_view::npos ? 0 : line_end_before + 1;
    number = LineNumberAt(text, start);
    const std::vector<std::string_view> columns = Columns(text.substr(start, last + 1 - start));
    if (columns.size() == 3 && columns[0].empty() && !columns[1].empty()) found = number;  // "|key|" alone
    start = last + kTerminator.size();
    ++number;
  }
  for (std::string_view line : SplitLines(text.substr(start))) {
    if (std::count(line.begin(), line.end(), '|') >= 2) found = number;
    ++number;
  }
  return found;
}

// A sentence of window_texts.h filled with its values (UTF-8) and given in
// code page 932.
std::string Refusal(std::string_view sentence, std::initializer_list<std::string_view> values = {}) {
  return Utf8ToAnsi(FillPlaces(sentence, values));
}

ReadingLine Refused(std::string_view sentence) { return {Refusal(sentence), {}}; }

ReadingLine RefusedAtLine(std::size_t line, std::string_view sentence) {
  return {Refusal(sentence, {std::to_string(line)}), {}};
}

AddedReading NotAdded(std::string refusal) {
  AddedReading added;
  added.refusal = std::move(refusal);
  return added;
}

}  // namespace

std::string ReadingLineText(std::string_view key_form, std::string_view name, std::string_view reading) {
  return "|" + std::string(key_form) + "|" + std::string(name) + "|" + std::string(reading) + "||";
}

ReadingLine PlanReadingLine(std::optional<std::string_view> dictionary, std::string_view key_form,
                            std::string_view name, std::string_view reading) {
  if (reading.empty()) return Refused(kCannotAddEmptyReading);
  for (std::string_view text : {name, key_form, reading}) {
    if (const TextFault fault = FaultOf(text); fault != TextFault::kNone) {
      return Refused(fault == TextFault::kNotWhole ? kCannotAddNotWhole : kCannotAddBrokenColumns);
    }
  }
  if (key_form.empty()) return Refused(kCannotAddEmptyKeyForm);
  const std::string_view bytes = dictionary.value_or("");
  const check::SavedEncoding saved = check::EncodingOf(bytes);
  if (saved.encoding != check::Encoding::kCodePage932) {
    // Saved again as ANSI, a file that is only in part UTF-8 would lose the
    // characters of its other part: the check tells how to keep them.
    return Refused(saved.stray_at == std::string_view::npos ? kCannotAddOtherEncoding
                                                           : kCannotAddPartlyOtherEncoding);
  }
  if (FindByte(bytes, '\0') != std::string_view::npos) return Refused(kCannotAddZeroByte);
  // The lookup searches the lines as it joins them and stops at the first
  // place of the key: any place before the new line wins over it.
  const std::string text = JoinDictionaryLines(std::string(bytes));
  const std::string key = "|" + std::string(key_form) + "|";
  if (const std::size_t found = FindBytes(key, text); found > 0) {
    return RefusedAtLine(LineNumberAt(text, found - 1), kCannotAddCaptured);
  }
  if (const std::size_t line = RenamingLine(text, key_form, name); line > 0) return RefusedAtLine(line, kCannotAddRenamed);
  if (const std::size_t line = UnclosedLine(text); line > 0) return RefusedAtLine(line, kCannotAddUnclosed);
  const std::string ending = LineEndingOf(bytes);
  ReadingLine plan;
  if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n') plan.addition = ending;
  plan.addition += ReadingLineText(key_form, name, reading) + ending;
  return plan;
}

std::string FreeBackupName(std::string_view work_dir) {
  std::string name(kBackupStem);
  for (int n = 2; platform::FileExists(std::string(work_dir) + name); ++n) {
    name = std::string(kBackupStem) + std::to_string(n);
  }
  return name;
}

AddedReading AddReading(std::string_view work_dir, std::string_view key_form, std::string_view name,
                        std::string_view reading, std::string_view earlier_backup) {
  const std::string folder(work_dir);
  const std::string path = folder + std::string(kAuthorDictionaryFile);
  std::optional<std::string> bytes;
  try {
    if (platform::FileExists(path)) bytes = platform::ReadWholeFile(path);
  } catch (const platform::FileError& e) {
    return NotAdded(Refusal(kCannotAddUnreadable, {JapaneseReasonOf(e.reason())}));
  }
  const ReadingLine plan =
      PlanReadingLine(bytes ? std::optional<std::string_view>(*bytes) : std::nullopt, key_form, name, reading);
  if (!plan.refusal.empty()) return NotAdded(plan.refusal);
  AddedReading added;
  added.line = ReadingLineText(key_form, name, reading);
  if (bytes) {
    const bool backed_up = !earlier_backup.empty() && platform::FileExists(folder + std::string(earlier_backup));
    added.backup = backed_up ? std::string(earlier_backup) : FreeBackupName(work_dir);
    if (!backed_up) {
      const std::string reason = platform::CopyFileToNew(path, folder + added.backup);
      if (!reason.empty()) return NotAdded(Refusal(kCannotAddNoBackup, {added.backup, JapaneseReasonOf(reason)}));
    }
  }
  try {
    // The whole file is written beside it and renamed into place, so a
    // failure never leaves half a line; the bytes before the line are the
    // file's own.
    platform::WriteFileAtomically(path, bytes.value_or("") + plan.addition);
  } catch (const platform::FileError& e) {
    return NotAdded(Refusal(kCannotAddNotWritten, {JapaneseReasonOf(e.reason())}));
  }
  try {
    added.next = check::StoredAuthorFor(work_dir, key_form);
    added.checked = true;
  } catch (const platform::FileError&) {
    // Written but not read back (the file was taken away in between): the
    // window says so rather than what the next lookup stores.
  }
  return added;
}

}  // namespace bk::tool
