#include "book/book_steps.h"

#include "contributors/author_dictionary.h"
#include "contributors/label_dictionary.h"
#include "contributors/publisher_dictionary.h"
#include "title/volume_digits.h"

namespace bk {

void BeginBook(const Lookup& lookup, std::string_view input_line) {
  TBase& book = lookup.book;
  book.Clear();
  book[field::Isbn] = input_line;
  LoadAuthorDictionary(lookup.dictionaries.author, lookup.work_dir);
  LookupPublisher(book, lookup.work_dir);  // by the whole input line's publisher prefix
  LoadLabelDictionary(lookup.dictionaries.label, lookup.work_dir);
}

void CompleteBook(TBase& book, const DictionaryText& label_dictionary) {
  LookupLabel(book, label_dictionary);
  book[field::Volume] = VolumeDigits(book[field::Volume]);
}

}  // namespace bk
