/*
 * Keeps each text that stands between two bars in an open-addressing hash table with linear
 * probing, where each slot packs the upper half of the text's hash with 1 + its entry's index in
 * the deque. A slot of 0 is empty. Add makes an entry only when SlotOf finds no slot for the text,
 * and Find and FirstPlace read the same slots.
 */
#include "check-data/bar_text_index.h"

#include <functional>

namespace bk::check {
namespace {

constexpr std::uint64_t kIndexBits = 0xFFFFFFFFu;

std::uint64_t HashOf(std::string_view text) { return std::hash<std::string_view>()(text); }

}  // namespace

BarTextIndex::BarTextIndex(std::string_view text, std::size_t expected) : text_(text) {
  // The slot count is a power of two, at least 64 and at least twice expected: expected 100 goes
  // 64, 128, 256. Half of it is assigned here so that Grow doubles it back and sets the mask.
  std::size_t size = 64;
  while (size < 2 * expected) size *= 2;
  slots_.assign(size / 2, 0);
  Grow();
}

void BarTextIndex::Grow() {
  slots_.assign(2 * slots_.size(), 0);
  mask_ = slots_.size() - 1;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::uint64_t hash = HashOf(TextOf(entries_[i]));
    std::size_t slot = hash & mask_;
    while (slots_[slot] != 0) slot = (slot + 1) & mask_;
    slots_[slot] = ((hash >> 32) << 32) | (i + 1);
  }
}

// The slot that holds inner, or the empty slot where it would go.
std::size_t BarTextIndex::SlotOf(std::string_view inner, std::uint64_t hash) const {
  const std::uint64_t tag = hash >> 32;
  for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
    const std::uint64_t held = slots_[slot];
    if (held == 0) return slot;
    if ((held >> 32) != tag) continue;
    const Entry& entry = entries_[(held & kIndexBits) - 1];
    if (TextOf(entry) == inner) return slot;
  }
}

BarTextIndex::Entry& BarTextIndex::Add(std::size_t from, std::size_t to) {
  const std::string_view inner = text_.substr(from + 1, to - from - 1);
  const std::uint64_t hash = HashOf(inner);
  std::size_t slot = SlotOf(inner, hash);
  if (slots_[slot] != 0) return entries_[(slots_[slot] & kIndexBits) - 1];
  // The table grows before the entry is made, which keeps at most half the slots used, so the
  // probe in SlotOf always meets an empty slot; the slot is then sought again under the new mask.
  if (2 * (entries_.size() + 1) > slots_.size()) {
    Grow();
    slot = SlotOf(inner, hash);
  }
  entries_.push_back(
      Entry{static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(inner.size())});
  slots_[slot] = ((hash >> 32) << 32) | entries_.size();
  return entries_.back();
}

const BarTextIndex::Entry* BarTextIndex::Find(std::string_view inner) const {
  const std::uint64_t held = slots_[SlotOf(inner, HashOf(inner))];
  return held == 0 ? nullptr : &entries_[(held & kIndexBits) - 1];
}

std::size_t BarTextIndex::FirstPlace(std::string_view inner) const {
  const Entry* entry = Find(inner);
  return entry == nullptr ? 0 : entry->first + 1;
}

}  // namespace bk::check
