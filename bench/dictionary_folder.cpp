#include "bench/dictionary_folder.h"

#include <map>
#include <random>

#include "bench/input_files.h"
#include "contributors/author_dictionary.h"
#include "contributors/label_dictionary.h"
#include "contributors/publisher_dictionary.h"
#include "record/record.h"

namespace bk::bench {
namespace {

// A kanji of code page 932 from the lead bytes 0x88-0x9F; names that must
// not be in the dictionary take theirs from 0xE0-0xEA instead.
std::string Kanji(std::mt19937& random, bool outside) {
  const int lead = outside ? 0xE0 + static_cast<int>(random() % 11) : 0x88 + static_cast<int>(random() % 24);
  int trail = 0x40 + static_cast<int>(random() % 0xBD);
  if (trail == 0x7F) ++trail;
  return {static_cast<char>(lead), static_cast<char>(trail)};
}

// Two to four kanji, or more with extra.
std::string Name(std::mt19937& random, bool outside, int extra = 0) {
  std::string name;
  for (int n = 2 + extra + static_cast<int>(random() % 3); n > 0; --n) name += Kanji(random, outside);
  return name;
}

// Full-width katakana.
std::string Reading(std::mt19937& random) {
  std::string reading;
  for (int n = 9 + static_cast<int>(random() % 5); n > 0; --n) {
    reading += '\x83';
    reading += static_cast<char>(0x40 + random() % 0x3F);
  }
  return reading;
}

}  // namespace

DictionaryFolder::DictionaryFolder(int lines) {
  dir = MakeFolder("bk_bench_dictionaries_" + std::to_string(lines));
  work_dir = dir.string() + static_cast<char>(std::filesystem::path::preferred_separator);
  std::mt19937 random(11);
  const std::map<int, std::string> known = {
      {lines / 10, "1"}, {lines * 4 / 10, "1"}, {lines * 7 / 10, "2"}, {lines * 95 / 100, "4"}};
  std::string authors;
  for (int line = 0; line < lines; ++line) {
    const std::string key = Name(random, false);
    authors += "|" + key + "|" + Name(random, false, 1) + "|" + Reading(random) + "|" +
               (line % 2 == 0 ? "note" + std::to_string(line) : "") + "|\r\n";
    if (const auto it = known.find(line); it != known.end()) credits.push_back(it->second + key);
  }
  for (const char* role : {"0", "1", "2", "3", "5", "9"}) credits.push_back(role + Name(random, true));
  credits.back() += " [\x89\xf0\x90\xe0]";  // [解説]
  WriteFile(dir / "AuthDB.dat", authors);

  std::string publishers;
  std::string labels;
  for (int i = 0; i < 200; ++i) {
    publishers += "|" + std::to_string(10 + i) + "|" + Name(random, false) + "\r\n";
    labels += "|" + Name(random, false) + "|" + Name(random, false) + "|" + Name(random, false) + "\r\n";
  }
  WriteFile(dir / "PubDB.dat", publishers);
  WriteFile(dir / "LabelsDB.dat", labels);
}

DictionaryFolder::~DictionaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

ContributorList CreditsOfOneBook(const DictionaryFolder& folder) {
  ContributorList list;
  for (const std::string& credit : folder.credits) list.Add(credit);
  return list;
}

void DictionariesOfOneBook(const DictionaryFolder& folder, const ContributorList& list, TBase& book,
                           Dictionaries& dictionaries) {
  book.Clear();
  book[field::Isbn] = "9784150123456";
  LoadAuthorDictionary(dictionaries.author, folder.work_dir);
  LookupPublisher(book, folder.work_dir);
  LoadLabelDictionary(dictionaries.label, folder.work_dir);
  AssignContributors(book, dictionaries.author, list, true, true, true, "");
  book[field::Label] = "\x95\xb6\x8c\xc9";  // 文庫
  LookupLabel(book, dictionaries.label);
}

}  // namespace bk::bench
