// The dictionaries a lookup holds from one load to the next: read again for
// every code, released at the end of the run. Their owner hands them down.
#pragma once

#include "contributors/dictionary_file.h"

namespace bk {

struct Dictionaries {
  DictionaryText author;  // AuthDB.dat
  DictionaryText label;   // LabelsDB.dat
};

}  // namespace bk
