// Many keys looked for in one text at once (the Aho-Corasick automaton): one
// walk over the text finds every key, in time linear in the text plus the
// keys, however the keys overlap one another or the text.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

template <typename CharT>
class KeyAutomaton {
 public:
  using View = std::basic_string_view<CharT>;
  using State = std::uint32_t;
  static constexpr State kRoot = 0;

  // Keys may repeat; an empty key is never found.
  explicit KeyAutomaton(const std::vector<View>& keys);

  // The state after reading c in `state`: the longest end of what was read
  // that begins some key.
  State Step(State state, CharT c) const;
  // Whether some key ends where `state` was reached.
  bool EndsKey(State state) const { return out_[state] != kRoot; }

  // Whether some key occurs in text.
  bool AnyIn(View text) const;

  // For each key, the position of its first occurrence in text (1-based, 0
  // when absent or empty). While the walk is back at the start state, it
  // goes on at skip(index): the first index at or after `index` where a key
  // may begin (a prefilter); skip may return text.size() to end the walk.
  template <typename Skip>
  std::vector<std::size_t> FirstPositions(View text, Skip skip) const;

 private:
  State Child(State state, CharT c) const;

  // Nodes in breadth-first order; the children of node v are the nodes
  // first_child_[v] to first_child_[v + 1] - 1, in ascending order of label_.
  std::vector<State> first_child_;
  std::vector<CharT> label_;      // the character on the edge into the node
  std::vector<State> fail_;       // the longest proper end that is a node
  std::vector<State> out_;        // the nearest node on the fail chain, itself included, where a key ends
  std::vector<State> key_head_;   // 1 + the first key ending at the node, 0 for none
  std::vector<State> key_next_;   // 1 + the next key ending at the same node, 0 for none
  std::vector<std::size_t> key_length_;
  std::size_t keys_to_find_ = 0;  // the keys that are not empty
  // The start state's children by character, for one-byte characters.
  std::array<State, 256> root_child_{};
};

template <typename CharT>
KeyAutomaton<CharT>::KeyAutomaton(const std::vector<View>& keys)
    : key_next_(keys.size(), 0), key_length_(keys.size()) {
  // Sorted, the keys that share a prefix stand together: a node is a range of
  // them, and its children split the range by the next character.
  std::vector<State> order(keys.size());
  std::iota(order.begin(), order.end(), State{0});
  std::stable_sort(order.begin(), order.end(), [&](State a, State b) { return keys[a] < keys[b]; });
  for (std::size_t k = 0; k < keys.size(); ++k) {
    key_length_[k] = keys[k].size();
    if (!keys[k].empty()) ++keys_to_find_;
  }
  // One node per distinct key prefix: at most one per key character.
  std::size_t most_nodes = 1;
  for (const View& key : keys) most_nodes += key.size();
  first_child_.reserve(most_nodes + 1);
  label_.reserve(most_nodes);
  fail_.reserve(most_nodes);
  key_head_.reserve(most_nodes);
  struct Range {
    State begin, end, depth;
  };
  std::vector<Range> ranges;
  ranges.reserve(most_nodes);
  ranges.push_back({0, static_cast<State>(keys.size()), 0});
  label_.push_back(CharT{});
  fail_.push_back(kRoot);
  key_head_.push_back(0);
  for (State v = 0; v < ranges.size(); ++v) {
    first_child_.push_back(static_cast<State>(ranges.size()));
    auto [begin, end, depth] = ranges[v];
    // Keys as long as the node's depth end here; they sort first. The root
    // takes none: an empty key is not looked for.
    for (; begin < end && keys[order[begin]].size() == depth; ++begin) {
      if (v == kRoot) continue;
      key_next_[order[begin]] = key_head_[v];
      key_head_[v] = order[begin] + 1;
    }
    while (begin < end) {
      const CharT c = keys[order[begin]][depth];
      State group_end = begin + 1;
      while (group_end < end && keys[order[group_end]][depth] == c) ++group_end;
      // The fail link of the child: the longest proper end of its text that
      // is a node, found from the parent's, whose nodes are all made.
      State fail = kRoot;
      if (v != kRoot) {
        State f = fail_[v];
        while (f != kRoot && Child(f, c) == kRoot) f = fail_[f];
        fail = Child(f, c);
      }
      ranges.push_back({begin, group_end, depth + 1});
      label_.push_back(c);
      fail_.push_back(fail);
      key_head_.push_back(0);
      if constexpr (sizeof(CharT) == 1) {
        if (v == kRoot) root_child_[static_cast<unsigned char>(c)] = static_cast<State>(ranges.size() - 1);
      }
      begin = group_end;
    }
  }
  first_child_.push_back(static_cast<State>(ranges.size()));
  out_.resize(ranges.size(), kRoot);
  // A fail link points to a shallower node, which comes earlier.
  for (State v = 1; v < ranges.size(); ++v) out_[v] = key_head_[v] != 0 ? v : out_[fail_[v]];
}

template <typename CharT>
typename KeyAutomaton<CharT>::State KeyAutomaton<CharT>::Child(State state, CharT c) const {
  if constexpr (sizeof(CharT) == 1) {
    if (state == kRoot) return root_child_[static_cast<unsigned char>(c)];
  }
  // Only children made so far count: while the automaton is built, a node
  // being linked may look at nodes whose children are still to come.
  if (state + 1 >= first_child_.size()) return kRoot;
  const auto begin = label_.begin() + first_child_[state];
  const auto end = label_.begin() + first_child_[state + 1];
  // In the keys' order: bytes compare as unsigned.
  const auto it = std::lower_bound(begin, end, c, std::char_traits<CharT>::lt);
  return it != end && *it == c ? static_cast<State>(it - label_.begin()) : kRoot;
}

template <typename CharT>
typename KeyAutomaton<CharT>::State KeyAutomaton<CharT>::Step(State state, CharT c) const {
  for (;;) {
    if (const State next = Child(state, c); next != kRoot || state == kRoot) return next;
    state = fail_[state];
  }
}

template <typename CharT>
bool KeyAutomaton<CharT>::AnyIn(View text) const {
  if (keys_to_find_ == 0) return false;
  State state = kRoot;
  for (CharT c : text) {
    state = Step(state, c);
    if (EndsKey(state)) return true;
  }
  return false;
}

template <typename CharT>
template <typename Skip>
std::vector<std::size_t> KeyAutomaton<CharT>::FirstPositions(View text, Skip skip) const {
  std::vector<std::size_t> positions(key_length_.size(), 0);
  std::size_t to_find = keys_to_find_;
  // Every key ending at a node also ends at the nodes down its chain of
  // outputs, so once a node is reported, so is its whole chain: the walk
  // down a chain stops at the first node reported before.
  std::vector<bool> reported(out_.size(), false);
  State state = kRoot;
  for (std::size_t at = 0; at < text.size() && to_find > 0; ++at) {
    if (state == kRoot && (at = skip(at)) >= text.size()) break;
    state = Step(state, text[at]);
    for (State node = out_[state]; node != kRoot && !reported[node]; node = out_[fail_[node]]) {
      reported[node] = true;
      for (State k = key_head_[node]; k != 0; k = key_next_[k - 1]) {
        positions[k - 1] = at + 2 - key_length_[k - 1];
        --to_find;
      }
    }
  }
  return positions;
}

}  // namespace bk
