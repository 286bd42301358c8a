// The key automaton on wide text, as the label keywords use it, against a
// search for each key on its own. (The byte form is tested through the
// dictionary search.)
#include "text/key_automaton.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace bk {
namespace {

TEST(KeyAutomaton, AnyInAgreesWithSearchingEachKey) {
  std::mt19937 random(21);
  // Characters from both ends of the range, so that their order matters.
  const char16_t alphabet[] = {u'a', u'b', u'\x30A2', u'\xFF71', u'\xFFFF'};
  auto draw = [&](std::size_t length) {
    std::u16string s(length, u' ');
    for (char16_t& c : s) c = alphabet[random() % std::size(alphabet)];
    return s;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::u16string text = draw(random() % 40);
    std::vector<std::u16string> keys(random() % 6);
    for (std::u16string& key : keys) key = draw(random() % 6);
    const std::vector<std::u16string_view> views(keys.begin(), keys.end());
    bool expected = false;
    for (const std::u16string& key : keys) expected |= !key.empty() && text.find(key) != std::u16string::npos;
    ASSERT_EQ(KeyAutomaton<char16_t>(views).AnyIn(text), expected) << round;
  }
}

TEST(KeyAutomaton, FirstPositionsReportsNestedKeysOnce) {
  const std::vector<std::string_view> keys = {"aaaa", "aa", "a", "", "aa", "b"};
  const KeyAutomaton<char> automaton(keys);
  EXPECT_EQ(automaton.FirstPositions("xaaaaa", [](std::size_t at) { return at; }),
            (std::vector<std::size_t>{2, 2, 2, 0, 2, 0}));
}

}  // namespace
}  // namespace bk
