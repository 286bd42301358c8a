// Reading booklookup-log.txt back, for the window that shows the last
// lookup. The file may be cut short (the run was ended mid-write, the disk
// filled) or edited by hand: the reader never fails, it keeps what it could
// read and says in plain sentences what it could not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bk {

// One row of the codes section, each cell as the file holds it.
struct LoggedCode {
  std::string position;
  std::string input;
  std::string code;
  std::string outcome;  // the outcome's word: 取得, 対象外, ...
  std::string detail;
  std::string kept_page;  // relative to the working folder; empty when none
  bool is_book = false;   // the outcome is 取得
};

// One row of the names section.
struct LoggedName {
  std::string name;
  std::string key_form;
  std::string line_start;  // how an AuthDB.dat line for the name begins
};

struct LogReading {
  int format = 0;  // 0 when the first row gives none
  std::string version;
  std::string date;
  std::string input_lines;
  std::string result_lines;
  std::string result_path;
  std::string ending;
  std::vector<LoggedCode> codes;
  std::vector<LoggedName> names;
  std::vector<std::string> problems;  // one sentence each; empty when the log read cleanly
};

// All texts are code page 932, as the file.
LogReading ReadRunLogText(std::string_view text);

}  // namespace bk
