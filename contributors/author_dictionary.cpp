#include "contributors/author_dictionary.h"

#include <string>
#include <vector>

#include "contributors/dictionary_columns.h"
#include "contributors/dictionary_file.h"
#include "contributors/dictionary_name.h"
#include "contributors/dictionary_search.h"
#include "record/record.h"
#include "text/extract.h"
#include "text/find.h"
#include "text/pattern_scanner.h"
#include "text/substring.h"

namespace bk {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kOpenBracket = "\x81m";   // ［
constexpr std::string_view kCloseBracket = "\x81n";  // ］

void TakeColumns(const DictionaryColumns& columns, Credit& credit) {
  credit.name = columns[0];
  credit.dictionary_reading = columns[1];
  credit.extra = columns[2];
}

// Name, reading and extra text from the columns after the first place where
// each credit's key stands in the dictionary, read for all credits together.
void LookUp(std::string_view text, std::vector<Credit>& credits) {
  std::vector<std::string> keys;
  keys.reserve(credits.size());
  for (const Credit& credit : credits) keys.push_back(AuthorKey(credit.page_name));
  const std::vector<std::size_t> found = FindEachFirst(text, keys);
  std::vector<std::size_t> found_credits, rest_starts;
  for (std::size_t i = 0; i < credits.size(); ++i) {
    if (found[i] == 0) continue;
    found_credits.push_back(i);
    rest_starts.push_back(found[i] - 1 + keys[i].size());
  }
  const std::vector<DictionaryColumns> columns = ColumnsAfter(text, rest_starts);
  for (std::size_t k = 0; k < found_credits.size(); ++k) TakeColumns(columns[k], credits[found_credits[k]]);
}

// The placed text, Author1 + CR LF + Author2 + CR LF + OtherContributors,
// scanned for every credit's name at once for the duplicate check: searching
// the whole text once per credit would make a page of many credits cost
// quadratic time. The names are known before any is placed. Another
// contributor extends the text at its end, and the scan goes on from there;
// a new Author1 or Author2 changes the text before its end, and the scan
// starts again; both are filled before any other contributor is collected,
// so that stays cheap.
class PlacedText {
 public:
  PlacedText(const TBase& book, const std::vector<Credit>& credits) : book_(book), scanner_(NamesOf(credits)) {
    Rescan();
  }
  bool Contains(std::size_t credit) const { return scanner_.Seen(credit); }
  void Rescan() {
    scanner_.Restart();
    for (std::string_view part : {std::string_view(book_[field::Author1]), kCrLf,
                                  std::string_view(book_[field::Author2]), kCrLf,
                                  std::string_view(book_[field::OtherContributors])}) {
      scanner_.Scan(part);
    }
  }
  void Append(std::string_view bytes) { scanner_.Scan(bytes); }

 private:
  static std::vector<std::string_view> NamesOf(const std::vector<Credit>& credits) {
    std::vector<std::string_view> names;
    names.reserve(credits.size());
    for (const Credit& credit : credits) names.push_back(credit.name);
    return names;
  }

  const TBase& book_;
  PatternScanner scanner_;
};

// A name that occurs anywhere in the placed text (also as part of a longer
// name) is skipped.
void Place(TBase& book, const std::vector<Credit>& credits, std::size_t i, bool fill_first, bool fill_second,
           bool collect_others, std::string_view prefix, PlacedText& placed, PageAuthorNames& page_names) {
  if (placed.Contains(i)) return;
  const Credit& credit = credits[i];
  const std::string_view reading =
      credit.dictionary_reading.empty() ? credit.bracket_reading : credit.dictionary_reading;
  if (fill_first && book[field::Author1].empty()) {
    book[field::Author1] = credit.name;
    book[field::Author1Reading] = reading;
    book[field::Author1Extra] = credit.extra;
    page_names.first = credit.page_name;
    if (!credit.name.empty()) placed.Rescan();
  } else if (fill_second && book[field::Author2].empty()) {
    book[field::Author2] = credit.name;
    book[field::Author2Reading] = reading;
    page_names.second = credit.page_name;
    if (!credit.name.empty()) placed.Rescan();
  } else if (collect_others) {
    std::string line(kCrLf);
    line += prefix;
    line += credit.name;
    book[field::OtherContributors] += line;
    placed.Append(line);
  }
}

}  // namespace

Credit ReadCredit(std::string_view entry) {
  Credit credit;
  credit.name = entry.substr(entry.empty() ? 0 : 1);
  if (const std::size_t open = FindBytes(kOpenBracket, credit.name); open > 0) {
    credit.bracket_reading = ExtractAfterView(credit.name, kOpenBracket, kCloseBracket);
    credit.name = credit.name.substr(0, open - 1);
  }
  credit.page_name = credit.name;
  return credit;
}

std::string AuthorKey(std::string_view name) {
  const std::string normalized = NormalizeDictionaryName(name);
  return normalized.empty() ? std::string() : "|" + normalized + "|";
}

bool LoadAuthorDictionary(DictionaryText& held, std::string_view work_dir) {
  return ReloadDictionaryText(held, std::string(work_dir) + std::string(kAuthorDictionaryFile));
}

void FreeAuthorDictionary(DictionaryText& held) { held = DictionaryText(); }

PageAuthorNames AssignContributors(TBase& book, const DictionaryText& author_dictionary,
                                   const ContributorList& list, bool fill_first, bool fill_second,
                                   bool collect_others, std::string_view prefix) {
  const std::vector<std::string_view> entries = list.entries();
  std::vector<Credit> credits;
  credits.reserve(entries.size());
  for (std::string_view entry : entries) credits.push_back(ReadCredit(entry));
  if (author_dictionary.has_lines()) LookUp(author_dictionary.text, credits);
  PlacedText placed(book, credits);
  PageAuthorNames page_names;
  for (std::size_t i = 0; i < credits.size(); ++i) {
    Place(book, credits, i, fill_first, fill_second, collect_others, prefix, placed, page_names);
  }
  book[field::OtherContributors] = Trim(book[field::OtherContributors]);
  return page_names;
}

}  // namespace bk
