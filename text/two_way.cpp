#include "text/two_way.h"

#include <cstring>

namespace bk {
namespace {

struct MaximalSuffix {
  std::size_t start;
  std::size_t period;
};

// The lexicographically greatest suffix of the needle under the byte order
// (`reversed` false) or its reverse, with that suffix's period.
MaximalSuffix FindMaximalSuffix(std::string_view x, bool reversed) {
  // `suffix` is one past the candidate's start, so that "before the first
  // byte" needs no negative index.
  std::size_t suffix = 0, j = 1, k = 1, period = 1;
  while (j + k <= x.size()) {
    const auto a = static_cast<unsigned char>(x[j + k - 1]);
    const auto b = static_cast<unsigned char>(x[suffix + k - 1]);
    if (reversed ? a > b : a < b) {
      j += k;
      k = 1;
      period = j - suffix;
    } else if (a == b) {
      if (k != period) {
        ++k;
      } else {
        j += period;
        k = 1;
      }
    } else {
      suffix = j++;
      k = period = 1;
    }
  }
  return {suffix, period};
}

}  // namespace

TwoWayNeedle::TwoWayNeedle(std::string_view needle) : needle_(needle) {
  // The later of the two maximal suffixes starts a critical factorization.
  const MaximalSuffix forward = FindMaximalSuffix(needle, false);
  const MaximalSuffix backward = FindMaximalSuffix(needle, true);
  const MaximalSuffix& critical = forward.start > backward.start ? forward : backward;
  split_ = critical.start;
  const std::size_t m = needle.size();
  // The period of the right part never exceeds its length.
  periodic_ = std::memcmp(needle.data(), needle.data() + critical.period, split_) == 0;
  // Without the period the safe shift after a match of the right part is
  // one more than the longer of the two parts.
  period_ = periodic_ ? critical.period : (split_ > m - split_ ? split_ : m - split_) + 1;
}

}  // namespace bk
