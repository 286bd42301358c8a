// A working folder with the three dictionaries, built for timing the
// dictionary work the run does for each book.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "contributors/contributor_list.h"
#include "contributors/dictionaries.h"
#include "record/record.h"

namespace bk::bench {

// The author dictionary of the full benchmarks: 100,000 lines, about 4.75 MB.
inline constexpr int kAuthorLines = 100000;

// The working folder with the three dictionaries, and the credits of one
// book: four people that the author dictionary of `lines` lines knows (keyed
// at 10 %, 40 %, 70 % and 95 % of the file) and six that it does not.
struct DictionaryFolder {
  std::filesystem::path dir;
  std::string work_dir;
  std::vector<std::string> credits;

  explicit DictionaryFolder(int lines);
  DictionaryFolder(const DictionaryFolder&) = delete;
  DictionaryFolder& operator=(const DictionaryFolder&) = delete;
  ~DictionaryFolder();
};

// The credits of one book as the page parse lists them.
ContributorList CreditsOfOneBook(const DictionaryFolder& folder);

// What the run does with the dictionaries for one book: reload all three
// (held in `dictionaries` from one book to the next), look the publisher up,
// place the credits, look the label up, into `book`.
void DictionariesOfOneBook(const DictionaryFolder& folder, const ContributorList& list, TBase& book,
                           Dictionaries& dictionaries);

}  // namespace bk::bench
