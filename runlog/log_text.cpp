#include "runlog/log_text.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "runlog/log_labels.h"
#include "runlog/notes.h"
#include "runlog/unread_names.h"
#include "text/utf8.h"

// The labels are written here in UTF-8 and turned into code page 932 where
// they are used.
namespace bk {
namespace {

using namespace log_labels;

// A value keeps to its column and its row: a tab or a line break in it (a
// title, a system's reason) becomes a space. Bytes below 0x20 are never part
// of a two-byte character.
std::string Cell(std::string_view value) {
  std::string cell(value);
  for (char& c : cell) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return cell;
}

void AddRow(std::string& text, std::initializer_list<std::string_view> cells) {
  bool first = true;
  for (std::string_view cell : cells) {
    if (!first) text += '\t';
    text += Cell(cell);
    first = false;
  }
  text += "\r\n";
}

void AddHeadings(std::string& text, const std::string_view* headings, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += '\t';
    text += Utf8ToAnsi(headings[i]);
  }
  text += "\r\n";
}

std::string DateTime(const platform::LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

}  // namespace

std::string RunLogText(const RunLog& log) {
  std::string text;
  AddRow(text, {Utf8ToAnsi(kTitleRow), std::to_string(kRunLogFormat)});
  AddRow(text, {Utf8ToAnsi(kVersion), log.version});
  AddRow(text, {Utf8ToAnsi(kDate), DateTime(log.started)});
  AddRow(text, {Utf8ToAnsi(kInputLines), std::to_string(log.codes.size())});
  AddRow(text, {Utf8ToAnsi(kResultLines), std::to_string(log.result_lines)});
  AddRow(text, {Utf8ToAnsi(kResultFile), log.result_path});
  AddRow(text, {Utf8ToAnsi(kEnding), log.ending});
  text += "\r\n";
  AddHeadings(text, kCodeHeadings, std::size(kCodeHeadings));
  for (std::size_t i = 0; i < log.codes.size(); ++i) {
    const CodeEntry& entry = log.codes[i];
    AddRow(text, {std::to_string(i + 1), entry.input, entry.code, OutcomeWord(entry.outcome), entry.detail,
                  entry.kept_page});
  }
  text += "\r\n";
  AddHeadings(text, kNameHeadings, std::size(kNameHeadings));
  for (const UnreadName& name : log.unread_names) {
    AddRow(text, {name.name, name.key_form, AuthorLineStart(name)});
  }
  return text;
}

}  // namespace bk
