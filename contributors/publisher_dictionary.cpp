#include "contributors/publisher_dictionary.h"

#include <string>

#include "contributors/dictionary_file.h"
#include "record/record.h"
#include "text/extract.h"
#include "text/find.h"
#include "text/substring.h"

namespace bk {
namespace {

// Where the publisher prefix starts in the code: after the leading digits of
// a 13-digit code or after the group digit "4" of a 10-digit one; 0 when the
// code is neither.
long PrefixPosition(std::string_view code) {
  if (code.empty()) return 0;
  if (code[0] == '9') return 5;
  if (code[0] == '4') return 2;
  return 0;
}

}  // namespace

bool LookupPublisher(TBase& book, std::string_view work_dir) {
  const DictionaryText dictionary =
      LoadDictionaryText(std::string(work_dir) + std::string(kPublisherDictionaryFile));
  const std::string_view text = dictionary.text;
  const PublisherMatch match = FindPublisher(
      book[field::Isbn], [text](std::string_view key) { return FindBytes(key, text); });
  if (match.position > 0) book[field::Publisher] = PublisherAt(text, match.position, match.key);
  return dictionary.existed;
}

PublisherMatch FindPublisher(std::string_view code,
                             const std::function<std::size_t(std::string_view key)>& first_place) {
  PublisherMatch match;
  const long position = PrefixPosition(code);
  if (position == 0) return match;
  // The shortest prefix that the dictionary knows wins.
  for (long length = 2; length <= 6; ++length) {
    match.key = "|" + Copy(code, position, length) + "|";
    match.position = first_place(match.key);
    if (match.position > 0) return match;
  }
  return PublisherMatch();
}

std::string PublisherAt(std::string_view text, std::size_t position, std::string_view key) {
  return ExtractAfter(text.substr(position - 1), key, "\r\n");
}

}  // namespace bk
