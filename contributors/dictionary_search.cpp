#include "contributors/dictionary_search.h"

#include <cstdint>

#include "text/key_automaton.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <immintrin.h>
#define BK_KEY_FILTER_AVX2 1
#endif

namespace bk {
namespace {

// A dictionary of some megabytes is searched for every credited person of
// every book, and most names are not in it. So all keys are looked for in one
// walk of a key automaton, and while that walk is at its start it jumps to
// the next position where a key may begin: the keys fall into eight groups,
// and a position is a candidate for a group when its first three bytes could
// begin one of the group's keys. Each byte is tested by its two halves
// against sixteen-entry tables, which AVX2 looks up for 32 positions at once;
// without it every position is tested in turn.
constexpr std::size_t kFingerprint = 3;
constexpr std::size_t kGroups = 8;

struct KeyFilter {
  // Per fingerprint byte and half-byte value: the groups that allow it.
  std::uint8_t low[kFingerprint][16] = {};
  std::uint8_t high[kFingerprint][16] = {};
};

std::uint8_t GroupOf(std::size_t key_index) {
  return static_cast<std::uint8_t>(1u << (key_index % kGroups));
}

KeyFilter BuildFilter(const std::vector<std::string>& keys) {
  KeyFilter filter;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    // An empty key is never found; it must not let every position through.
    if (keys[k].empty()) continue;
    for (std::size_t o = 0; o < kFingerprint; ++o) {
      // A key shorter than the fingerprint allows any byte after its end.
      for (unsigned half = 0; half < 16; ++half) {
        const bool beyond = o >= keys[k].size();
        const unsigned char c = beyond ? 0 : static_cast<unsigned char>(keys[k][o]);
        if (beyond || (c & 15) == half) filter.low[o][half] |= GroupOf(k);
        if (beyond || (c >> 4) == half) filter.high[o][half] |= GroupOf(k);
      }
    }
  }
  return filter;
}

// The groups that may start at position at; bytes past the end allow all.
std::uint8_t CandidateGroups(const KeyFilter& filter, std::string_view text, std::size_t at) {
  std::uint8_t groups = 0xFF;
  for (std::size_t o = 0; o < kFingerprint && at + o < text.size(); ++o) {
    const auto c = static_cast<unsigned char>(text[at + o]);
    groups &= filter.low[o][c & 15] & filter.high[o][c >> 4];
  }
  return groups;
}

// The first position at or after `from` where a key of some group may start;
// text.size() when there is none.
std::size_t NextCandidateOneByOne(const KeyFilter& filter, std::string_view text, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at) {
    if (CandidateGroups(filter, text, at) != 0) return at;
  }
  return text.size();
}

#ifdef BK_KEY_FILTER_AVX2
// The same, 32 positions at a time while all fingerprint bytes are inside
// the text.
__attribute__((target("avx2"))) std::size_t NextCandidateAvx2(const KeyFilter& filter,
                                                              std::string_view text,
                                                              std::size_t from) {
  constexpr std::size_t kWidth = 32;
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  __m256i low[kFingerprint];
  __m256i high[kFingerprint];
  for (std::size_t o = 0; o < kFingerprint; ++o) {
    low[o] = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(filter.low[o])));
    high[o] = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(filter.high[o])));
  }
  std::size_t i = from;
  for (; i + kWidth + kFingerprint - 1 <= text.size(); i += kWidth) {
    __m256i groups = _mm256_set1_epi8(-1);
    for (std::size_t o = 0; o < kFingerprint; ++o) {
      const __m256i bytes =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text.data() + i + o));
      const __m256i lows = _mm256_shuffle_epi8(low[o], _mm256_and_si256(bytes, nibble));
      const __m256i highs =
          _mm256_shuffle_epi8(high[o], _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble));
      groups = _mm256_and_si256(groups, _mm256_and_si256(lows, highs));
    }
    const auto empty = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(groups, _mm256_setzero_si256())));
    if (empty != 0xFFFFFFFFu) return i + static_cast<std::size_t>(__builtin_ctz(~empty));
  }
  return NextCandidateOneByOne(filter, text, i);
}

std::size_t NextCandidate(const KeyFilter& filter, std::string_view text, std::size_t from) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2 ? NextCandidateAvx2(filter, text, from) : NextCandidateOneByOne(filter, text, from);
}
#else
std::size_t NextCandidate(const KeyFilter& filter, std::string_view text, std::size_t from) {
  return NextCandidateOneByOne(filter, text, from);
}
#endif

}  // namespace

std::vector<std::size_t> FindEachFirst(std::string_view text, const std::vector<std::string>& keys) {
  const KeyAutomaton<char> automaton(std::vector<std::string_view>(keys.begin(), keys.end()));
  const KeyFilter filter = BuildFilter(keys);
  return automaton.FirstPositions(text, [&](std::size_t from) { return NextCandidate(filter, text, from); });
}

}  // namespace bk
