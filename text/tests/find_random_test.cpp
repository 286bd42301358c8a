// The linear searches against the plain position-by-position search, on
// texts built to tempt them: long near-copies of the needle, needles that
// repeat a short unit (the periodic case of the Two-Way search), repeated
// prefixes, and lone lead bytes and trail bytes at every alignment.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/find.h"
#include "text/lead_byte.h"
#include "text/two_way.h"

namespace bk {
namespace {

// Every byte-wise occurrence at or after from, 0-based.
std::vector<std::size_t> PlainOccurrences(std::string_view needle, std::string_view text,
                                          std::size_t from) {
  std::vector<std::size_t> at;
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
    if (text.compare(i, needle.size(), needle) == 0) at.push_back(i);
  }
  return at;
}

// The first occurrence at or after from that starts a character, counting
// characters from `from`.
std::size_t PlainAlignedFrom(std::string_view needle, std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); i += CharLengthAt(text, i)) {
    if (text.compare(i, needle.size(), needle) == 0) return i;
  }
  return std::string_view::npos;
}

// Bytes that matter: two letters, "|" (a trail byte of ポ), lead bytes from
// both ranges, and a byte that is only ever a trail byte or half-width kana.
constexpr std::string_view kAlphabet = "ab|\x83\x82\xe0\xb0";

std::string RandomFrom(std::mt19937& random, std::string_view alphabet, std::size_t size) {
  std::string out(size, ' ');
  for (char& c : out) c = alphabet[random() % alphabet.size()];
  return out;
}

// A copy with a few bytes changed.
std::string Mutate(std::mt19937& random, std::string text, std::size_t changes) {
  for (std::size_t k = 0; k < changes && !text.empty(); ++k) {
    text[random() % text.size()] = kAlphabet[random() % kAlphabet.size()];
  }
  return text;
}

struct Input {
  std::string needle, text;
};

// One random case of a kind chosen by the seed.
Input MakeInput(std::mt19937& random) {
  const std::string unit = RandomFrom(random, kAlphabet.substr(0, 2 + random() % 6), 1 + random() % 5);
  std::string periodic;
  while (periodic.size() < 40 + random() % 80) periodic += unit;
  Input in;
  switch (random() % 4) {
    case 0:  // a periodic needle, near-copies of it in the text
      in.needle = periodic;
      for (int k = 0; k < 6; ++k) in.text += Mutate(random, periodic, random() % 2) + unit;
      break;
    case 1:  // a long repeated prefix with a different end
      in.needle = periodic + RandomFrom(random, kAlphabet, 1 + random() % 3);
      for (int k = 0; k < 4; ++k) in.text += periodic + periodic.substr(0, random() % periodic.size());
      in.text += in.needle;
      break;
    case 2:  // a random needle planted at a random byte offset
      in.needle = RandomFrom(random, kAlphabet, 33 + random() % 40);
      in.text = RandomFrom(random, kAlphabet, random() % 60) + in.needle +
                RandomFrom(random, kAlphabet, random() % 60) + Mutate(random, in.needle, 1);
      break;
    default:  // short needles, small alphabets: many overlapping hits
      in.needle = RandomFrom(random, kAlphabet.substr(0, 3), 1 + random() % 6);
      in.text = RandomFrom(random, kAlphabet.substr(0, 3 + random() % 4), random() % 200);
      break;
  }
  return in;
}

TEST(FindRandom, TwoWayOffersEveryOccurrenceInOrder) {
  std::mt19937 random(12);
  for (int round = 0; round < 3000; ++round) {
    const Input in = MakeInput(random);
    SCOPED_TRACE(testing::PrintToString(in.needle) + " in " + testing::PrintToString(in.text));
    const TwoWayNeedle searcher(in.needle);
    const std::size_t from = random() % (in.text.size() + 2);
    std::vector<std::size_t> offered;
    searcher.Find(in.text, from, [&](std::size_t at) {
      offered.push_back(at);
      return false;
    });
    EXPECT_EQ(offered, PlainOccurrences(in.needle, in.text, from));
  }
}

TEST(FindRandom, FindBytesAndAlignedAgreeWithPlainSearch) {
  std::mt19937 random(34);
  for (int round = 0; round < 3000; ++round) {
    const Input in = MakeInput(random);
    SCOPED_TRACE(testing::PrintToString(in.needle) + " in " + testing::PrintToString(in.text));
    const std::vector<std::size_t> all = PlainOccurrences(in.needle, in.text, 0);
    EXPECT_EQ(FindBytes(in.needle, in.text), all.empty() ? 0 : all.front() + 1);
    const std::size_t aligned = PlainAlignedFrom(in.needle, in.text, 0);
    EXPECT_EQ(FindAligned(in.needle, in.text), aligned == std::string_view::npos ? 0 : aligned + 1);
    for (int k = 0; k < 8; ++k) {
      const std::size_t from = random() % (in.text.size() + 1);
      ASSERT_EQ(FindAlignedFrom(in.needle, in.text, from), PlainAlignedFrom(in.needle, in.text, from))
          << "from " << from;
    }
  }
}

// A needle that starts with a trail byte or a lead byte, planted after every
// prefix of lead bytes: its byte-wise hit starts a character exactly when
// the lead bytes before it pair up.
TEST(FindRandom, LeadAndTrailBytesAtEveryAlignment) {
  const std::string tail(40, 'a');
  for (const std::string start : {"|", "\x83|", "\x83", "\xe0\x83"}) {
    const std::string needle = start + tail;
    for (std::size_t leads = 0; leads < 6; ++leads) {
      for (const char lead : {'\x83', '\xe0'}) {
        const std::string text = std::string(leads, lead) + needle + "b" + needle;
        SCOPED_TRACE(testing::PrintToString(needle) + " in " + testing::PrintToString(text));
        EXPECT_EQ(FindBytes(needle, text), leads + 1);
        const std::size_t aligned = PlainAlignedFrom(needle, text, 0);
        EXPECT_EQ(FindAligned(needle, text), aligned == std::string_view::npos ? 0 : aligned + 1);
      }
    }
  }
}

}  // namespace
}  // namespace bk
