// Helpers of the page tests: pages written from UTF-8 lines in code page 932
// into a temporary working directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "contributors/dictionaries.h"
#include "page/lookup.h"
#include "page/page_text.h"
#include "record/record.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"
#include "testsupport/unreadable_file.h"

namespace bk::test {

// Lines given in UTF-8, held in code page 932, with views for the handlers.
class SjisLines {
 public:
  SjisLines(std::initializer_list<std::string_view> utf8) {
    for (std::string_view line : utf8) text_.push_back(Sjis(line));
    for (const std::string& line : text_) views_.push_back(line);
  }
  const PageLines& lines() const { return views_; }

 private:
  std::vector<std::string> text_;
  PageLines views_;
};

// Each test gets a record of its own.
class RecordFixture : public ::testing::Test {
 protected:
  std::string Field(int index) const { return Utf8(book_[index]); }

  TBase book_;
};

// Each test gets an empty working directory, a record, dictionaries and a
// stop flag of its own, handed to the steps as one lookup.
class PageFixture : public RecordFixture {
 protected:

  std::string PathOf(std::string_view name) const { return temp_.PathOf(name); }

  // Writes the UTF-8 lines in code page 932, each ended by `eol`.
  std::string WriteLines(std::string_view name, const std::vector<std::string>& utf8,
                         std::string_view eol = "\r\n") const {
    std::string bytes;
    for (const std::string& line : utf8) bytes += Sjis(line) + std::string(eol);
    return WriteBytes(name, bytes);
  }
  std::string WriteBytes(std::string_view name, std::string_view bytes) const {
    return temp_.Write(name, bytes);
  }
  std::string WritePage(const std::vector<std::string>& utf8) const {
    return WriteLines("Temp.html", utf8);
  }
  std::string WriteOptions(const std::vector<std::string>& utf8) const {
    return WriteLines("pelto.dat", utf8);
  }

  TempDir temp_;
  const std::filesystem::path& dir_ = temp_.path();
  const std::string work_dir_ = temp_.dir();
  Dictionaries dictionaries_;
  bool stop_requested_ = false;
  const Lookup lookup_{book_, work_dir_, dictionaries_, stop_requested_};
};

}  // namespace bk::test
