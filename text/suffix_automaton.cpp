#include "text/suffix_automaton.h"

namespace bk {

void SuffixAutomaton::Clear() {
  states_.clear();
  edges_.clear();
  root_next_.fill(kNone);
  NewState(0, kNone);
  last_ = kRoot;
}

std::int32_t SuffixAutomaton::NewState(std::int32_t length, std::int32_t link) {
  states_.push_back({length, link, {kNone, kNone, 0}});
  return static_cast<std::int32_t>(states_.size() - 1);
}

const SuffixAutomaton::Edge* SuffixAutomaton::FindEdge(std::int32_t state, unsigned char byte) const {
  const Edge& first = states_[state].first;
  if (first.target == kNone) return nullptr;
  if (first.byte == byte) return &first;
  for (std::int32_t e = first.next; e != kNone; e = edges_[e].next) {
    if (edges_[e].byte == byte) return &edges_[e];
  }
  return nullptr;
}

std::int32_t SuffixAutomaton::Next(std::int32_t state, unsigned char byte) const {
  if (state == kRoot) return root_next_[byte];
  const Edge* edge = FindEdge(state, byte);
  return edge == nullptr ? kNone : edge->target;
}

void SuffixAutomaton::SetNext(std::int32_t state, unsigned char byte, std::int32_t target) {
  if (state == kRoot) {
    root_next_[byte] = target;
    return;
  }
  if (const Edge* edge = FindEdge(state, byte)) {
    const_cast<Edge*>(edge)->target = target;
    return;
  }
  Edge& first = states_[state].first;
  if (first.target == kNone) {
    first.target = target;
    first.byte = byte;
    return;
  }
  edges_.push_back({target, first.next, byte});
  states_[state].first.next = static_cast<std::int32_t>(edges_.size() - 1);
}

void SuffixAutomaton::Append(std::string_view bytes) {
  for (char c : bytes) AppendByte(static_cast<unsigned char>(c));
}

void SuffixAutomaton::AppendByte(unsigned char byte) {
  const std::int32_t current = NewState(states_[last_].length + 1, kNone);
  std::int32_t p = last_;
  while (p != kNone && Next(p, byte) == kNone) {
    SetNext(p, byte, current);
    p = states_[p].link;
  }
  if (p == kNone) {
    states_[current].link = kRoot;
  } else if (const std::int32_t q = Next(p, byte); states_[p].length + 1 == states_[q].length) {
    states_[current].link = q;
  } else {
    // q also stands for longer texts that do not end here: split off the
    // short ones into a copy of q.
    const std::int32_t clone = NewState(states_[p].length + 1, states_[q].link);
    const Edge first = states_[q].first;
    if (first.target != kNone) SetNext(clone, first.byte, first.target);
    for (std::int32_t e = first.next; e != kNone; e = edges_[e].next) {
      const Edge edge = edges_[e];
      SetNext(clone, edge.byte, edge.target);
    }
    while (p != kNone && Next(p, byte) == q) {
      SetNext(p, byte, clone);
      p = states_[p].link;
    }
    states_[q].link = clone;
    states_[current].link = clone;
  }
  last_ = current;
}

bool SuffixAutomaton::Contains(std::string_view needle) const {
  if (needle.empty() || last_ == kRoot) return false;
  std::int32_t state = kRoot;
  for (char c : needle) {
    state = Next(state, static_cast<unsigned char>(c));
    if (state == kNone) return false;
  }
  return true;
}

}  // namespace bk
