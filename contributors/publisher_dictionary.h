#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "record/record.h"

namespace bk {

inline constexpr std::string_view kPublisherDictionaryFile = "PubDB.dat";

// Sets book[Publisher] from work_dir + "PubDB.dat" by the publisher prefix of
// book[Isbn]; returns whether the file existed.
bool LookupPublisher(TBase& book, std::string_view work_dir);

// The key that decides a code's publisher: "|" + prefix + "|" for the
// shortest prefix whose key first_place finds, with that place (1-based);
// position 0 when none is found or the code has no publisher prefix.
struct PublisherMatch {
  std::string key;
  std::size_t position = 0;
};
PublisherMatch FindPublisher(std::string_view code,
                             const std::function<std::size_t(std::string_view key)>& first_place);
// The publisher from the key standing at position (1-based) of the
// dictionary text: the rest of that line.
std::string PublisherAt(std::string_view text, std::size_t position, std::string_view key);

}  // namespace bk
