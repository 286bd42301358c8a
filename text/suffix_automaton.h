// Byte-wise substring tests against a text that grows at its end.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

namespace bk {

// The online suffix automaton of a byte string: every byte value counts as
// itself (CR, LF, NUL, lone lead bytes, trail bytes). Appending costs
// amortised constant time per byte, and a test costs time in proportion to
// the needle, however long the text has grown; memory grows linearly with
// the text: about 1.5 states per byte of a text of names, 17 bytes each.
class SuffixAutomaton {
 public:
  SuffixAutomaton() { Clear(); }

  // Back to the empty text.
  void Clear();
  // The text becomes the text followed by bytes.
  void Append(std::string_view bytes);
  // Whether needle occurs in the text, at any byte position. Like FindBytes
  // (text/find.h), false for an empty needle or an empty text.
  bool Contains(std::string_view needle) const;

 private:
  static constexpr std::int32_t kNone = -1;
  static constexpr std::int32_t kRoot = 0;

  // Most states have one transition, so the first is held in the state
  // itself and only the further ones in a singly linked list of edges.
  // Packed: the byte would otherwise take as much room as an index.
#pragma pack(push, 1)
  struct Edge {
    std::int32_t target;  // kNone: no transition
    std::int32_t next;    // the state's next further edge, kNone at the end
    unsigned char byte;
  };
  struct State {
    std::int32_t length;  // of the longest text the state stands for
    std::int32_t link;    // suffix link; kNone for the root
    Edge first;           // first.next starts the list of further edges
  };
#pragma pack(pop)

  std::int32_t NewState(std::int32_t length, std::int32_t link);
  // The edge of state (not the root) for byte; null when it has none.
  const Edge* FindEdge(std::int32_t state, unsigned char byte) const;
  std::int32_t Next(std::int32_t state, unsigned char byte) const;
  // Adds the transition or points the existing one at target.
  void SetNext(std::int32_t state, unsigned char byte, std::int32_t target);
  void AppendByte(unsigned char byte);

  // In blocks, so that growing never holds the old and the new copy of
  // all states at once, as a doubling vector does.
  std::deque<State> states_;
  std::deque<Edge> edges_;
  // The root may have a transition for every byte value and is passed
  // through by most appends and every test, so its transitions are a table.
  std::array<std::int32_t, 256> root_next_;
  std::int32_t last_ = kRoot;
};

}  // namespace bk
