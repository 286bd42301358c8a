// A lookup that owns its state, for the tests, benchmarks and fuzzers that
// run the steps: a record, dictionaries and a stop flag (nothing sets it
// unless the caller does), in the given working folder.
#pragma once

#include <string>
#include <utility>

#include "contributors/dictionaries.h"
#include "page/lookup.h"
#include "record/record.h"

namespace bk::test {

struct OwnLookup {
  explicit OwnLookup(std::string folder = "") : work_dir(std::move(folder)) {}
  OwnLookup(const OwnLookup&) = delete;
  OwnLookup& operator=(const OwnLookup&) = delete;

  std::string work_dir;  // ends with a path separator
  TBase book;
  Dictionaries dictionaries;
  bool stop_requested = false;
  const Lookup lookup{book, work_dir, dictionaries, stop_requested};
};

}  // namespace bk::test
