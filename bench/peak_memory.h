// The most memory held through operator new at one time, for benchmarks that
// print memory per input byte. Include it in one source file of a benchmark
// program only: it replaces the program's operator new and delete.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bk::bench {

// Bytes held now and the most held since the last ResetPeak.
inline std::atomic<std::size_t> held_bytes{0};
inline std::atomic<std::size_t> peak_bytes{0};

inline void ResetPeak() { peak_bytes = held_bytes.load(); }

// The most held while work() ran, beyond what was held before it.
template <class Work>
std::size_t PeakBytesOf(Work&& work) {
  const std::size_t before = held_bytes;
  ResetPeak();
  work();
  return peak_bytes - before;
}

}  // namespace bk::bench

namespace bk::bench::detail {

// Each block starts with its size, so that delete knows what it gives back.
constexpr std::size_t kHeader = alignof(std::max_align_t);

inline void* Take(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const std::size_t now = held_bytes += size;
  std::size_t peak = peak_bytes;
  while (now > peak && !peak_bytes.compare_exchange_weak(peak, now)) {
  }
  return static_cast<char*>(block) + kHeader;
}

inline void Give(void* p) noexcept {
  if (p == nullptr) return;
  char* block = static_cast<char*>(p) - kHeader;
  held_bytes -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace bk::bench::detail

void* operator new(std::size_t size) { return bk::bench::detail::Take(size); }
void* operator new[](std::size_t size) { return bk::bench::detail::Take(size); }
void operator delete(void* p) noexcept { bk::bench::detail::Give(p); }
void operator delete[](void* p) noexcept { bk::bench::detail::Give(p); }
void operator delete(void* p, std::size_t) noexcept { bk::bench::detail::Give(p); }
void operator delete[](void* p, std::size_t) noexcept { bk::bench::detail::Give(p); }
