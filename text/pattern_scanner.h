// Which of a set of byte strings, known before the text, occur in a text that
// grows at its end.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace bk {

// The patterns in one trie with failure links (Aho-Corasick), and the text
// scanned through it as it grows: every byte value counts as itself (CR, LF,
// NUL, lone lead bytes, trail bytes). Building costs time in proportion to
// the patterns' bytes, scanning amortised constant time per byte, and a test
// constant time. Memory is about 13 bytes per trie node, at most one node per
// byte of the patterns and nothing per byte of the text: the text itself is
// not kept.
class PatternScanner {
 public:
  explicit PatternScanner(const std::vector<std::string_view>& patterns);

  // Back to the empty text.
  void Restart();
  // The text becomes the text followed by bytes.
  void Scan(std::string_view bytes);
  // Whether patterns[pattern] occurs in the text, at any byte position. Like
  // FindBytes (text/find.h), false for an empty pattern or an empty text.
  bool Seen(std::size_t pattern) const;

 private:
  static constexpr std::int32_t kNone = -1;
  static constexpr std::int32_t kRoot = 0;

  // Children as a list of siblings: most nodes have one child, and a table
  // per node would cost a kilobyte each.
#pragma pack(push, 1)
  struct Node {
    std::int32_t first_child = kNone;
    std::int32_t next_sibling = kNone;
    std::int32_t fail = kRoot;
    unsigned char byte = 0;
    bool seen = false;  // the node's text ends somewhere in the scanned text
  };
#pragma pack(pop)

  std::int32_t Child(std::int32_t node, unsigned char byte) const;
  std::int32_t AddChild(std::int32_t node, unsigned char byte);
  void LinkFailures();
  // Marks node and the nodes of its shorter suffixes; each is marked once,
  // as a marked node's suffixes were marked with it.
  void MarkSeen(std::int32_t node);

  // In blocks, so that growing never holds the old and the new copy of all
  // nodes at once, as a doubling vector does.
  std::deque<Node> nodes_;
  std::vector<std::int32_t> ends_;  // the node of each pattern; kNone for an empty one
  // The root is passed through by most bytes, so its children are a table.
  std::array<std::int32_t, 256> root_child_;
  std::int32_t state_ = kRoot;
};

}  // namespace bk
