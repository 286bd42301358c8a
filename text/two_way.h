// Substring search in time linear in text plus needle, whatever the bytes
// (the Two-Way algorithm of Crochemore and Perrin): a needle that is a long
// near-copy of the text costs no more than any other.
#pragma once

#include <cstddef>
#include <string_view>

namespace bk {

class TwoWayNeedle {
 public:
  // The needle must outlive the searcher and must not be empty.
  explicit TwoWayNeedle(std::string_view needle);

  // 0-based index of the first occurrence at or after `from` for which
  // accept(index) is true; npos when there is none. Occurrences are offered
  // in ascending order, and a refused one costs no more than any other, so
  // the whole walk stays linear in the text however many are refused.
  template <typename Accept>
  std::size_t Find(std::string_view text, std::size_t from, Accept accept) const;

 private:
  std::string_view needle_;
  std::size_t split_;     // the critical factorization: needle = [0, split_) + [split_, m)
  std::size_t period_;    // the needle's period when periodic_, else the safe shift
  bool periodic_;         // the left part recurs one period further on
};

template <typename Accept>
std::size_t TwoWayNeedle::Find(std::string_view text, std::size_t from, Accept accept) const {
  const std::size_t m = needle_.size();
  const std::size_t n = text.size();
  if (m > n) return std::string_view::npos;
  const char* const x = needle_.data();
  const char* const y = text.data();
  // Bytes of the needle known to match at the current window's start, kept
  // from the previous window so that a periodic needle never rescans them.
  std::size_t memory = 0;
  for (std::size_t j = from; j <= n - m;) {
    // The right part from its start, or past what the last window proved.
    std::size_t i = split_ > memory ? split_ : memory;
    while (i < m && x[i] == y[i + j]) ++i;
    if (i < m) {
      j += i - split_ + 1;
      memory = 0;
      continue;
    }
    // The left part, backwards, down to what is already known.
    const std::size_t known = periodic_ ? memory : 0;
    std::size_t left = split_;
    while (left > known && x[left - 1] == y[left - 1 + j]) --left;
    if (left <= known && accept(j)) return j;
    j += period_;
    memory = periodic_ ? m - period_ : 0;
  }
  return std::string_view::npos;
}

}  // namespace bk
