// Time per byte of the text primitives on hostile inputs at 10 KB, 100 KB and
// 1 MB. Every primitive must stay linear: tools/bench-ratio.py compares the
// per-byte times of the sizes.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench/bench_support.h"
#include "record/result_line.h"
#include "text/find.h"
#include "text/half_width_ascii.h"
#include "text/replace.h"
#include "text/split_field.h"
#include "text/strip_tags.h"

namespace bk {
namespace {

using bench::Finish;
using bench::Repeat;

// Brackets in a random order: many short tags, stray ">" and "<" alike.
std::string Brackets(std::size_t size) {
  std::mt19937 random(7);
  std::string out(size, '<');
  for (auto& c : out) {
    if (random() & 1) c = '>';
  }
  return out;
}

// Every "|" is the trail byte of ポ, so each byte-wise hit must be rejected.
std::string TrailBars(std::size_t size) { return Repeat("\x83|", size); }

void BM_StripTags(benchmark::State& state) {
  const std::string text = Brackets(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(StripTags(text));
  Finish(state, text.size());
}

void BM_StripTagsComments(benchmark::State& state) {
  const std::string text = Repeat("<!--<a>&lt;-->&nbsp;", state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(StripTags(text));
  Finish(state, text.size());
}

void BM_ReplaceAllOneByte(benchmark::State& state) {
  const std::string text = Repeat("a", state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ReplaceAll(text, "a", "bc"));
  Finish(state, text.size());
}

void BM_ReplaceAllIgnoreCase(benchmark::State& state) {
  const std::string text = Repeat("aA", state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ReplaceAll(text, "a", "", Case::kIgnore));
  Finish(state, text.size());
}

void BM_FindAlignedTrailBytes(benchmark::State& state) {
  const std::string text = TrailBars(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(FindAligned("|", text));
  Finish(state, text.size());
}

void BM_FindAlignedLoneLeads(benchmark::State& state) {
  const std::string text = Repeat("\x83", state.range(0)) + "|";
  for (auto _ : state) benchmark::DoNotOptimize(FindAligned("\x83|", text));
  Finish(state, text.size());
}

// Page-like text without the marker but with its first byte everywhere: the
// short-needle path against the library's own search (today's speed).
std::string MarkupText(std::size_t size) {
  return Repeat("<td class=\"o\">\x8f\x6f\x94\xc5</td><a href=\"/og\">", size) + "og:description";
}

void BM_FindBytesShortNeedle(benchmark::State& state) {
  const std::string text = MarkupText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(FindBytes("og:description", text));
  Finish(state, text.size());
}

void BM_LibraryFindShortNeedle(benchmark::State& state) {
  const std::string text = MarkupText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(std::string_view(text).find("og:description"));
  Finish(state, text.size());
}

// A needle a quarter of the text long that matches it everywhere but at its
// last byte: the plain search would compare the whole needle at every byte.
void BM_FindBytesLongNearCopy(benchmark::State& state) {
  const std::string text = Repeat("a", state.range(0));
  const std::string needle = Repeat("a", state.range(0) / 4) + "b";
  for (auto _ : state) benchmark::DoNotOptimize(FindBytes(needle, text));
  Finish(state, text.size());
}

// A long needle that occurs at every other byte, always on a trail byte.
void BM_FindAlignedLongTrailCopies(benchmark::State& state) {
  const std::string text = TrailBars(state.range(0));
  const std::string needle = Repeat("|\x83", state.range(0) / 4);
  for (auto _ : state) benchmark::DoNotOptimize(FindAligned(needle, text));
  Finish(state, text.size());
}

void BM_FindLastOfTrailBytes(benchmark::State& state) {
  const std::string text = TrailBars(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(FindLastOf("|", text));
  Finish(state, text.size());
}

void BM_SplitFieldTrailBytes(benchmark::State& state) {
  const std::string text = TrailBars(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SplitField(text, '|', 2));
  Finish(state, text.size());
}

void BM_ToHalfWidthAsciiLoneLeads(benchmark::State& state) {
  const std::string text = Repeat("\x82", state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ToHalfWidthAscii(text));
  Finish(state, text.size());
}

void BM_ResultLineBigFields(benchmark::State& state) {
  TBase record;
  const std::size_t per_field = state.range(0) / field::kCount;
  for (auto& f : record.fields) f = Repeat("a,\"\r\n \x82\x60", per_field);
  // The readings stay half-width after the first line; mapping them again
  // costs the same. No copy of the record per run: that would time the
  // allocator.
  for (auto _ : state) benchmark::DoNotOptimize(ResultLine(record));
  Finish(state, per_field * field::kCount);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (std::int64_t size : {10 << 10, 100 << 10, 1 << 20}) b->Arg(size);
}

BENCHMARK(BM_StripTags)->Apply(Sizes);
BENCHMARK(BM_StripTagsComments)->Apply(Sizes);
BENCHMARK(BM_ReplaceAllOneByte)->Apply(Sizes);
BENCHMARK(BM_ReplaceAllIgnoreCase)->Apply(Sizes);
BENCHMARK(BM_FindAlignedTrailBytes)->Apply(Sizes);
BENCHMARK(BM_FindAlignedLoneLeads)->Apply(Sizes);
BENCHMARK(BM_FindBytesShortNeedle)->Apply(Sizes);
BENCHMARK(BM_LibraryFindShortNeedle)->Apply(Sizes);
BENCHMARK(BM_FindBytesLongNearCopy)->Apply(Sizes);
BENCHMARK(BM_FindAlignedLongTrailCopies)->Apply(Sizes);
BENCHMARK(BM_FindLastOfTrailBytes)->Apply(Sizes);
BENCHMARK(BM_SplitFieldTrailBytes)->Apply(Sizes);
BENCHMARK(BM_ToHalfWidthAsciiLoneLeads)->Apply(Sizes);
BENCHMARK(BM_ResultLineBigFields)->Apply(Sizes);

}  // namespace
}  // namespace bk

int main(int argc, char** argv) { return bk::bench::RunPerByteBenchmarks(argc, argv); }
