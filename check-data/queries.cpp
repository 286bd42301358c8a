#include "check-data/queries.h"

#include <string>
#include <vector>

#include "check-data/author_check.h"
#include "check-data/bar_lines.h"
#include "check-data/dictionary_check.h"
#include "check-data/label_check.h"
#include "check-data/messages.h"
#include "check-data/publisher_check.h"
#include "check-data/report.h"
#include "contributors/author_dictionary.h"
#include "contributors/contributor_list.h"
#include "contributors/dictionary_file.h"
#include "contributors/dictionary_name.h"
#include "contributors/dictionary_search.h"
#include "contributors/label_dictionary.h"
#include "contributors/publisher_dictionary.h"
#include "platform/files.h"
#include "record/record.h"
#include "text/find.h"

namespace bk::check {
namespace {

// Where the key stands first; the place's texts point into the dictionary text.
struct Where {
  bool found = false;
  bool at_key = false;
  std::size_t bar = 0;  // the opening bar of the place
  Place place{};
};

// Says where the key stands first (position 1-based, 0 for nowhere).
Where Locate(const BarLines& bars, std::size_t position,
             const std::vector<std::string_view>& column_names, std::string& out) {
  Where where;
  if (position == 0) {
    out += std::string(kQueryNowhere) + "\n";
    return where;
  }
  where.found = true;
  where.bar = position - 1;
  where.place = bars.PlaceOf(where.bar);
  where.at_key = where.place.at_bar && where.place.column == 0;
  out += FillQuoted(kQueryFoundAt,
              {Number(where.place.line.number), DescribePlace(where.place, column_names)}) +
         "\n    " + Printable(where.place.line.text) + "\n";
  return where;
}

void AdviseOther(const Where& where, std::string& out) {
  if (where.found && !where.at_key) {
    out += FillQuoted(kQueryNotKeyColumnOther, {Number(where.place.line.number)}) + "\n";
  }
}

// Reads the dictionary as the run does; false when it is absent.
bool LoadForQuestion(std::string_view work_dir, std::string_view name, std::string& text,
                     std::string& out) {
  const DictionaryText dictionary = LoadDictionaryText(std::string(work_dir) + std::string(name));
  if (!dictionary.existed) out += FillQuoted(kQueryNoDictionary, {std::string(name)}) + "\n";
  text = dictionary.text;
  return dictionary.existed;
}

// Status from where the lookup landed.
int StatusOf(const Where& where) { return where.at_key ? 0 : 1; }

Outcome Unreadable(std::string_view name, const platform::FileError& e, std::string out) {
  out += FillQuoted(kUnreadable, {std::string(name), e.what()}) + "\n";
  return {out, 3};
}

}  // namespace

StoredAuthor StoredAuthorFor(std::string_view work_dir, std::string_view name) {
  TBase book;
  DictionaryText dictionary;
  LoadAuthorDictionary(dictionary, work_dir);
  ContributorList list;
  list.Add("1" + std::string(name));  // a credit with the authors' role code
  AssignContributors(book, dictionary, list, true, true, true, "");
  return {book[field::Author1], book[field::Author1Reading], book[field::Author1Extra]};
}

Outcome AskAuthor(std::string_view work_dir, std::string_view name) {
  std::string out = FillWhole(kAuthorQuestion, {std::string(name)}) + "\n";
  const std::string entry = "1" + std::string(name);  // a credit with the authors' role code
  Where where;
  StoredAuthor stored;
  try {
    std::string text;
    if (LoadForQuestion(work_dir, kAuthorDictionaryFile, text, out)) {
      const Credit credit = ReadCredit(entry);
      const std::string key = AuthorKey(credit.name);
      if (key.empty()) {
        out += std::string(kQueryEmptyKeyForm) + "\n";
      } else {
        const std::string form = NormalizeDictionaryName(credit.name);
        out += FillWhole(kQueryKeyForm, {form, key}) + "\n";
        const BarLines bars(text);
        where = Locate(bars, FindEachFirst(text, {key})[0], AuthorColumnNames(), out);
        if (where.found && !where.at_key) {
          const bool name_column = where.place.at_bar && where.place.column == 1;
          const std::string proposal = name_column ? AuthorEntryFor(bars, where.bar, form)
                                                   : FillQuoted(kAuthorFormWithKey, {form});
          out += FillQuoted(kQueryNotKeyColumn, {form, proposal}) + "\n";
        }
      }
    }
    stored = StoredAuthorFor(work_dir, name);
  } catch (const platform::FileError& e) {
    return Unreadable(kAuthorDictionaryFile, e, out);
  }
  out += FillWhole(kQueryStoredAuthor, {stored.name, stored.reading, stored.extra}) + "\n";
  return {out, StatusOf(where)};
}

Outcome AskLabel(std::string_view work_dir, std::string_view publisher, std::string_view label) {
  std::string out = FillWhole(kLabelQuestion, {std::string(publisher), std::string(label)}) + "\n";
  Where where;
  TBase book;
  try {
    std::string text;
    if (LoadForQuestion(work_dir, kLabelDictionaryFile, text, out)) {
      const std::string key = LabelKey(publisher, label);
      out += FillWhole(kQueryKeyForm, {NormalizeDictionaryName(label), key}) + "\n";
      const BarLines bars(text);
      where = Locate(bars, FindBytes(key, text), LabelColumnNames(), out);
      AdviseOther(where, out);
    }
    // What a run stores after a page that shows this publisher and label.
    book[field::Publisher] = publisher;
    book[field::Label] = label;
    DictionaryText dictionary;
    LoadLabelDictionary(dictionary, work_dir);
    LookupLabel(book, dictionary);
  } catch (const platform::FileError& e) {
    return Unreadable(kLabelDictionaryFile, e, out);
  }
  out += FillWhole(kQueryStoredLabel, {book[field::Label]}) + "\n";
  return {out, StatusOf(where)};
}

Outcome AskPublisher(std::string_view work_dir, std::string_view code) {
  std::string out = FillWhole(kPublisherQuestion, {std::string(code)}) + "\n";
  Where where;
  TBase book;
  try {
    std::string text;
    if (LoadForQuestion(work_dir, kPublisherDictionaryFile, text, out)) {
      std::string tried;
      const PublisherMatch match = FindPublisher(code, [&](std::string_view key) {
        tried += (tried.empty() ? "" : " ") + std::string(key);
        return FindBytes(key, text);
      });
      if (tried.empty()) {
        out += std::string(kQueryNoPrefix) + "\n";
      } else {
        out += FillWhole(kQueryPrefixes, {tried}) + "\n";
        const BarLines bars(text);
        where = Locate(bars, match.position, PublisherColumnNames(), out);
        AdviseOther(where, out);
      }
    }
    // What a run stores before the page is read.
    book[field::Isbn] = code;
    LookupPublisher(book, work_dir);
  } catch (const platform::FileError& e) {
    return Unreadable(kPublisherDictionaryFile, e, out);
  }
  const std::string& publisher = book[field::Publisher];
  out += (publisher.empty() ? std::string(kQueryNoPublisher)
                            : FillWhole(kQueryStoredPublisher, {publisher})) +
         "\n";
  return {out, StatusOf(where)};
}

}  // namespace bk::check
