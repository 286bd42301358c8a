// One saved page as inspect-page shows it: the record's filled fields, the
// result line, and the warnings (a page that cannot be read, a page that is
// probably not code page 932, a data file that cannot be read).
#pragma once

#include <string>
#include <vector>

#include "inspect/page_record.h"
#include "record/field_table.h"

namespace bk::tool {

struct PageView {
  std::string unreadable;      // the system's reason when the page cannot be read; empty when it was read
  bool is_folder = false;      // the path names a folder, not a page
  std::string encoding_doubt;  // inspect-page's warning about the page's encoding, UTF-8; empty for none
  std::string data_error;      // the system's text when a dictionary or the option file cannot be read
  bool has_title = false;      // the run writes a line for the page
  std::vector<FieldRow> fields;
  std::string result_line;     // code page 932, without its line ending; empty without a title
};

PageView ViewPage(const PageRequest& request);

}  // namespace bk::tool
