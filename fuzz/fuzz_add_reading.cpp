// Plans the line that gives a name its reading for arbitrary dictionary
// bytes, key forms, names and readings, and holds every accepted line
// against the lookup's own author search: the lookup must find the new line
// under its key with exactly the name and reading written, and every key
// the file held before must give the same columns as before.
#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>
#include <vector>

#include "contributors/dictionary_columns.h"
#include "contributors/dictionary_file.h"
#include "contributors/dictionary_search.h"
#include "fuzz/fuzz_support.h"
#include "text/lead_byte.h"
#include "text/lines.h"
#include "tool/add_reading.h"

namespace {

using bk::fuzz::Check;

// Pieces that make the interesting cases likely: bars, line breaks, double-
// byte characters whose second byte is a bar (竹, ポ), a lone lead byte.
const char* const kPieces[] = {"|", "||", "\r\n", "\n", "\r", "\x92|", "\x83|", "\x83", "\x90\x85", "\x96\xec",
                               "a", " ", "\xb1", "\0"};

std::string Piecewise(FuzzedDataProvider& input, int most) {
  std::string text;
  for (int n = input.ConsumeIntegralInRange<int>(0, most); n > 0; --n) {
    if (input.ConsumeBool()) {
      const char* piece = kPieces[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kPieces) - 1)];
      text += *piece ? std::string(piece) : std::string(1, '\0');
    } else {
      text += input.ConsumeRandomLengthString(4);
    }
  }
  return text;
}

// The keys of the text's lines ("|key|" at a line's start, its bars found
// character by character), which the lookup searches for the names they
// stand for; the first few.
std::vector<std::string> KeysIn(const std::string& text) {
  std::vector<std::string> keys;
  for (std::string_view line : bk::SplitLines(text)) {
    if (line.empty() || line[0] != '|' || keys.size() == 64) continue;
    for (std::size_t i = 1; i < line.size(); i += bk::CharLengthAt(line, i)) {
      if (line[i] != '|') continue;
      if (i > 1) keys.emplace_back(line.substr(0, i + 1));
      break;
    }
  }
  return keys;
}

// The columns the author lookup reads for each key, empty where it finds none.
std::vector<bk::DictionaryColumns> LookUp(const std::string& text, const std::vector<std::string>& keys) {
  const std::vector<std::size_t> found = bk::FindEachFirst(text, keys);
  std::vector<bk::DictionaryColumns> columns(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (found[k] > 0) columns[k] = bk::ColumnsAfter(text, {found[k] - 1 + keys[k].size()})[0];
  }
  return columns;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string key_form = Piecewise(input, 4);
  const std::string name = input.ConsumeBool() ? key_form : Piecewise(input, 4);
  const std::string reading = Piecewise(input, 4);
  const bool no_file = input.ConsumeBool();
  const std::string dictionary = Piecewise(input, 40);
  const bk::tool::ReadingLine plan =
      bk::tool::PlanReadingLine(no_file ? std::nullopt : std::optional<std::string_view>(dictionary), key_form,
                                name, reading);
  Check(plan.refusal.empty() != plan.addition.empty());
  if (!plan.refusal.empty()) return 0;

  const std::string before = bk::JoinDictionaryLines(no_file ? std::string() : dictionary);
  const std::string after = bk::JoinDictionaryLines((no_file ? std::string() : dictionary) + plan.addition);
  Check(after.compare(0, before.size(), before) == 0);
  const std::string key = "|" + key_form + "|";
  const bk::DictionaryColumns added = LookUp(after, {key})[0];
  Check(added[0] == name && added[1] == reading && added[2].empty());
  const std::vector<std::string> keys = KeysIn(before);
  const std::vector<bk::DictionaryColumns> old_columns = LookUp(before, keys);
  const std::vector<bk::DictionaryColumns> new_columns = LookUp(after, keys);
  const std::vector<std::size_t> found = bk::FindEachFirst(before, keys);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (found[k] > 0) Check(old_columns[k] == new_columns[k]);
  }
  return 0;
}
