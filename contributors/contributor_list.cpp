#include "contributors/contributor_list.h"

#include "platform/locale.h"

namespace bk {

void ContributorList::Add(std::string entry) {
  by_key_.try_emplace(platform::Locale().sort_key(entry), std::move(entry));
}

std::vector<std::string_view> ContributorList::entries() const {
  std::vector<std::string_view> entries;
  entries.reserve(by_key_.size());
  for (const auto& [key, entry] : by_key_) entries.push_back(entry);
  return entries;
}

}  // namespace bk
