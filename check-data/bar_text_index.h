// The first place of each text that stands between two bars of a
// dictionary: where a byte-wise search for "|text|" finds it first. The
// checks fill it in one walk over the bars in order of position, so the entry
// made for a text holds its first place, and look every text up in it instead
// of searching the whole file once per key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace bk::check {

class BarTextIndex {
 public:
  // Indices in 32 bits, as in BarLines: an index of a file of some
  // megabytes holds hundreds of thousands of entries.
  struct Entry {
    std::uint32_t first;     // index of the opening bar of the first place
    std::uint32_t length;    // of the text
    std::uint32_t key = 0;   // 1 + opening bar of the first key column with this text
    std::uint32_t name = 0;  // 1 + opening bar of the first name column with it
    bool first_is_key = false;
    bool listed = false;  // kept for a look after the walk
  };

  // expected: about how many texts will be added (it grows beyond). The
  // checks pass the number of bars, which no file's texts exceed: growing
  // rehashes every text at places all over memory, which costs more than
  // the slots held in reserve for a file whose texts repeat.
  BarTextIndex(std::string_view text, std::size_t expected);

  // The entry of the text between the bars at indices from and to of the
  // text; made, with its first place at from, when the text is new. Entries
  // stay where they are.
  Entry& Add(std::size_t from, std::size_t to);
  // The entry of a text (without its bars); nullptr when none was added.
  const Entry* Find(std::string_view inner) const;
  // Like FindBytes for "|inner|" over the added texts: 1-based, 0 when absent.
  std::size_t FirstPlace(std::string_view inner) const;
  std::string_view TextOf(const Entry& entry) const {
    return text_.substr(entry.first + 1, entry.length);
  }

 private:
  std::size_t SlotOf(std::string_view inner, std::uint64_t hash) const;
  void Grow();

  std::string_view text_;
  std::size_t mask_ = 0;
  // Per slot: the upper half of the text's hash and 1 + its entry's index;
  // 0 when empty. At most half of them are used.
  std::vector<std::uint64_t> slots_;
  std::deque<Entry> entries_;
};

}  // namespace bk::check
