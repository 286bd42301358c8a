#include "runlog/unread_names.h"

#include <algorithm>

#include "contributors/author_dictionary.h"
#include "contributors/dictionary_name.h"

namespace bk {

void AddUnreadNames(const TBase& book, std::vector<UnreadName>& names) {
  for (const auto& [name_field, reading_field] :
       {std::pair{field::Author1, field::Author1Reading}, std::pair{field::Author2, field::Author2Reading}}) {
    const std::string& name = book[name_field];
    if (name.empty() || !book[reading_field].empty()) continue;
    const bool listed =
        std::any_of(names.begin(), names.end(), [&](const UnreadName& unread) { return unread.name == name; });
    if (!listed) names.push_back({name, NormalizeDictionaryName(name)});
  }
}

std::string AuthorLineStart(const UnreadName& name) {
  const std::string key = AuthorKey(name.name);
  return key.empty() ? std::string() : key + name.name + "|";
}

}  // namespace bk
