#include "runlog/unread_names.h"

#include <algorithm>
#include <tuple>

#include "contributors/author_dictionary.h"
#include "contributors/dictionary_name.h"

namespace bk {

void AddUnreadNames(const TBase& book, const PageAuthorNames& page_names, std::vector<UnreadName>& names) {
  for (const auto& [name_field, reading_field, page_name] :
       {std::tuple{field::Author1, field::Author1Reading, std::string_view(page_names.first)},
        std::tuple{field::Author2, field::Author2Reading, std::string_view(page_names.second)}}) {
    const std::string& name = book[name_field];
    if (name.empty() || !book[reading_field].empty()) continue;
    UnreadName unread{name, NormalizeDictionaryName(page_name)};
    // One line serves every name of a key; names without one are told apart by themselves.
    const bool listed = std::any_of(names.begin(), names.end(), [&](const UnreadName& other) {
      return other.key_form == unread.key_form && (!unread.key_form.empty() || other.name == unread.name);
    });
    if (!listed) names.push_back(std::move(unread));
  }
}

std::string AuthorLineStart(const UnreadName& name) {
  return name.key_form.empty() ? std::string() : "|" + name.key_form + "|" + name.name + "|";
}

}  // namespace bk
