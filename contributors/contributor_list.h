#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

// The credit entries of one page (role code digit + name + role suffix),
// sorted by the user locale's collation ignoring case; an entry that compares
// equal to one already held is not added.
class ContributorList {
 public:
  // Adds the entry unless one that collates equal is held.
  void Add(std::string entry);
  // The entries in collation order.
  std::vector<std::string_view> entries() const;

 private:
  // By collation form, made once per entry: a comparison of two forms stops
  // at their first difference, where comparing the texts themselves converts
  // both whole every time. A search tree: a page with thousands of credits
  // must not cost a shift of an array per added entry.
  std::map<std::string, std::string> by_key_;
};

}  // namespace bk
