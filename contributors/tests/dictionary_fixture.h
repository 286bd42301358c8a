// A working folder, a record and held dictionaries of its own for each
// dictionary test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "contributors/author_dictionary.h"
#include "contributors/dictionaries.h"
#include "contributors/label_dictionary.h"
#include "record/record.h"
#include "testsupport/temp_dir.h"

namespace bk::test {

class DictionaryFolder : public testing::Test {
 protected:
  void WriteFile(std::string_view name, std::string_view bytes) const { temp_.Write(name, bytes); }
  void RemoveFile(std::string_view name) const { temp_.Remove(name); }

  TempDir temp_;
  const std::filesystem::path& dir_ = temp_.path();
  const std::string work_dir_ = temp_.dir();
  TBase book_;
  Dictionaries dictionaries_;
};

}  // namespace bk::test
