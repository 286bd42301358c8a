// What one lookup works on, owned by whoever runs it (the plug-in's run, a
// tool's page) and handed down to its steps.
#pragma once

#include <string_view>

#include "contributors/dictionaries.h"
#include "record/record.h"

namespace bk {

struct Lookup {
  TBase& book;                 // the record of the code being looked up
  std::string_view work_dir;   // where the data files are read; ends with a path separator
  Dictionaries& dictionaries;  // held from one load to the next
  // Set by the wait window while a page is read: the parser tests it before
  // every line.
  const bool& stop_requested;
};

}  // namespace bk
