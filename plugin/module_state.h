// The plug-in's module-level state, which outlives a run: the lookup run
// hands it down to the steps, and the wait window sets the stop flag.
#pragma once

#include <string>

#include "contributors/dictionaries.h"
#include "record/record.h"

namespace bk {

// The record of the code being looked up; after a run, the last code's.
extern TBase Book;

// Working directory of the latest run, ending with a path separator; file
// names are appended to it directly.
extern std::string WorkDir;

// Set by the wait window's Stop button; cleared at the start of every run.
// The run tests it before every code and the page parser before every line.
extern bool StopRequested;

// The author and label dictionaries: reloaded for every code, released at
// the end of a run.
extern Dictionaries HeldDictionaries;

}  // namespace bk
