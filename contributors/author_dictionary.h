#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "contributors/contributor_list.h"
#include "contributors/dictionary_file.h"
#include "record/record.h"

namespace bk {

inline constexpr std::string_view kAuthorDictionaryFile = "AuthDB.dat";

// Replaces the held author dictionary by work_dir + "AuthDB.dat" (empty when
// missing); returns whether the file existed.
bool LoadAuthorDictionary(DictionaryText& held, std::string_view work_dir);
void FreeAuthorDictionary(DictionaryText& held);

// One credit entry as it will be placed: views into the entry or into the
// dictionary text, which outlive the placement. A view, so that a dictionary
// whose keys are followed by a long rest without "|" and CR LF is not copied
// for every credit.
struct Credit {
  std::string_view name;  // without role code and bracketed reading; the dictionary's name once found
  std::string_view page_name;  // the name as the page gives it, which the dictionary is searched for
  std::string_view bracket_reading;
  std::string_view dictionary_reading;
  std::string_view extra;
};

// The name without its role code; a bracketed reading is taken out, and
// whatever follows the bracket (a role suffix too) is dropped. Views into
// entry.
Credit ReadCredit(std::string_view entry);

// The key a name is looked up by: "|" + key form + "|"; empty for a name
// whose key form is empty, which is not looked up ("||" would match the first
// empty column anywhere in the file).
std::string AuthorKey(std::string_view name);

// The names as the page gave them for the credits placed as Author1 and
// Author2, before the dictionary gave them its names: what a dictionary line
// for either must start with, in key form.
struct PageAuthorNames {
  std::string first;
  std::string second;
};

// Fills Author1, Author2 (with readings, Author1Extra) and OtherContributors
// of book from the list, through the author dictionary.
PageAuthorNames AssignContributors(TBase& book, const DictionaryText& author_dictionary,
                                   const ContributorList& list, bool fill_first, bool fill_second,
                                   bool collect_others, std::string_view prefix);

}  // namespace bk
