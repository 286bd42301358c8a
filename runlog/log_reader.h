// Reading booklookup-log.txt back, for the window that shows the last
// lookup. The file may be cut short (the run was ended mid-write, the disk
// filled) or edited by hand and saved again (empty lines, other line ends,
// UTF-8): the reader never fails, it keeps what it could read and says in
// plain sentences what it could not. What it holds stays within a few times
// the file's size, whatever the file holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

// One row of the codes section, each cell as the file holds it.
struct LoggedCode {
  std::string_view position;
  std::string_view input;
  std::string_view code;
  std::string_view outcome;  // the outcome's word: 取得, 対象外, ...
  std::string_view detail;
  std::string_view kept_page;  // relative to the working folder; empty when none
  bool is_book = false;        // the outcome is 取得
};

// One row of the names section.
struct LoggedName {
  std::string_view name;
  std::string_view key_form;
  std::string_view line_start;  // how an AuthDB.dat line for the name begins
};

// The rows of one section. A row is kept as the place where its line starts
// in the log's text, four bytes however short the line; its cells are cut
// from the line when the row is asked for, as views into that text, which
// the sections share and which lives as long as either does.
template <class Row>
class LoggedRows {
 public:
  LoggedRows() = default;
  LoggedRows(std::shared_ptr<const std::string> text, std::deque<std::uint32_t> starts)
      : text_(std::move(text)), starts_(std::move(starts)) {}

  std::size_t size() const { return starts_.size(); }
  bool empty() const { return starts_.empty(); }
  Row operator[](std::size_t i) const;

 private:
  std::shared_ptr<const std::string> text_;
  // A deque grows a block at a time: a vector's doubling would hold its old
  // and its new array at once, three times the places.
  std::deque<std::uint32_t> starts_;
};

template <>
LoggedCode LoggedRows<LoggedCode>::operator[](std::size_t i) const;
template <>
LoggedName LoggedRows<LoggedName>::operator[](std::size_t i) const;

// Problems of single lines listed one by one; those beyond are counted in
// one sentence after them.
inline constexpr std::size_t kMostListedLineProblems = 200;

struct LogReading {
  int format = 0;  // 0 when the first row gives none
  std::string version;
  std::string date;
  std::string input_lines;
  std::string result_lines;
  std::string result_path;
  std::string ending;
  LoggedRows<LoggedCode> codes;
  LoggedRows<LoggedName> names;
  std::vector<std::string> problems;  // one sentence each; empty when the log read cleanly
};

// The file's bytes, which the reading keeps (hand them over with std::move).
// They are code page 932 as the plug-in writes them, or UTF-8 as Notepad may
// save them; every text of the reading is code page 932.
LogReading ReadRunLogText(std::string text);

}  // namespace bk
