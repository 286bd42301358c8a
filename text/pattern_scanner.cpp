#include "text/pattern_scanner.h"

namespace bk {

PatternScanner::PatternScanner(const std::vector<std::string_view>& patterns) {
  root_child_.fill(kNone);
  nodes_.emplace_back();
  ends_.reserve(patterns.size());
  for (std::string_view pattern : patterns) {
    std::int32_t node = kRoot;
    for (char c : pattern) {
      const auto byte = static_cast<unsigned char>(c);
      const std::int32_t child = Child(node, byte);
      node = child != kNone ? child : AddChild(node, byte);
    }
    ends_.push_back(pattern.empty() ? kNone : node);
  }
  LinkFailures();
}

std::int32_t PatternScanner::Child(std::int32_t node, unsigned char byte) const {
  if (node == kRoot) return root_child_[byte];
  for (std::int32_t child = nodes_[node].first_child; child != kNone; child = nodes_[child].next_sibling) {
    if (nodes_[child].byte == byte) return child;
  }
  return kNone;
}

std::int32_t PatternScanner::AddChild(std::int32_t node, unsigned char byte) {
  const auto child = static_cast<std::int32_t>(nodes_.size());
  Node added;
  added.byte = byte;
  if (node == kRoot) {
    root_child_[byte] = child;
  } else {
    added.next_sibling = nodes_[node].first_child;
    nodes_[node].first_child = child;
  }
  nodes_.push_back(added);
  return child;
}

// Breadth first, so that a node's failure link, which points at a shorter
// text, is known before its children's are worked out.
void PatternScanner::LinkFailures() {
  std::vector<std::int32_t> queue;
  queue.reserve(nodes_.size());
  for (std::int32_t child : root_child_) {
    if (child != kNone) queue.push_back(child);
  }
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const std::int32_t node = queue[next];
    for (std::int32_t child = nodes_[node].first_child; child != kNone; child = nodes_[child].next_sibling) {
      const unsigned char byte = nodes_[child].byte;
      std::int32_t fail = nodes_[node].fail;
      while (fail != kRoot && Child(fail, byte) == kNone) fail = nodes_[fail].fail;
      const std::int32_t target = Child(fail, byte);
      nodes_[child].fail = target == kNone ? kRoot : target;
      queue.push_back(child);
    }
  }
}

void PatternScanner::Restart() {
  for (Node& node : nodes_) node.seen = false;
  state_ = kRoot;
}

void PatternScanner::MarkSeen(std::int32_t node) {
  for (; node != kRoot && !nodes_[node].seen; node = nodes_[node].fail) nodes_[node].seen = true;
}

void PatternScanner::Scan(std::string_view bytes) {
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    std::int32_t next = Child(state_, byte);
    while (next == kNone && state_ != kRoot) {
      state_ = nodes_[state_].fail;
      next = Child(state_, byte);
    }
    state_ = next == kNone ? kRoot : next;
    MarkSeen(state_);
  }
}

bool PatternScanner::Seen(std::size_t pattern) const {
  return ends_[pattern] != kNone && nodes_[ends_[pattern]].seen;
}

}  // namespace bk
