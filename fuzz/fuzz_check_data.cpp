// check-data on arbitrary data files: the four files and Setting.ini come
// from the input (any bytes: zero bytes, broken code page 932, stray bars),
// then the three questions with names from the input. Nothing may read or
// write out of bounds, the status is 0 or 1, and the index of texts between
// bars must give each column text the place a byte search finds first, and
// the key-form test the normalisation's answer.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "check-data/bar_lines.h"
#include "check-data/bar_text_index.h"
#include "check-data/check_work_dir.h"
#include "check-data/key_form.h"
#include "check-data/queries.h"
#include "contributors/dictionary_file.h"
#include "contributors/dictionary_name.h"
#include "fuzz/fuzz_support.h"
#include "text/find.h"

namespace {

using bk::fuzz::Check;

const std::string& Dir() { return bk::fuzz::ScratchDir("bk_fuzz_check_data"); }

// The index against FindBytes, and the key-form test against the
// normalisation, for every column text and pair of columns.
void CheckIndex(const std::string& raw) {
  const std::string text = bk::JoinDictionaryLines(raw);
  const bk::check::BarLines bars(text);
  bk::check::KeyFormTest key_form;
  for (std::size_t inside : {0u, 1u}) {
    bk::check::BarTextIndex index(bars.text(), 1);
    bk::check::ForEachSpan(bars, inside,
                           [&](const bk::check::BarLine&, std::size_t from, std::size_t to, long) {
                             index.Add(from, to);
                           });
    bk::check::ForEachSpan(
        bars, inside,
        [&](const bk::check::BarLine&, std::size_t from, std::size_t to, long column) {
          if (column < 0) return;
          const std::string_view inner = bars.text().substr(from + 1, to - from - 1);
          Check(index.FirstPlace(inner) == bk::FindBytes("|" + std::string(inner) + "|", text));
          Check(key_form(inner) == (bk::NormalizeDictionaryName(inner) == inner));
        });
  }
}

bool IsCheckStatus(int status) { return status == 0 || status == 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string name = input.ConsumeRandomLengthString(16);
  const std::string label = input.ConsumeRandomLengthString(16);
  const std::string code = input.ConsumeRandomLengthString(16);
  const std::string& dir = Dir();
  for (const char* file : {"PubDB.dat", "LabelsDB.dat", "pelto.dat", "Setting.ini"}) {
    bk::fuzz::WriteFile(dir + file, input.ConsumeRandomLengthString(256));
  }
  const std::string authors = input.ConsumeRemainingBytesAsString();
  bk::fuzz::WriteFile(dir + "AuthDB.dat", authors);

  CheckIndex(authors);
  const bk::check::Outcome outcome = bk::check::CheckWorkDir(dir, bk::check::CheckOptions{dir + "Setting.ini"});
  Check(IsCheckStatus(outcome.status) && !outcome.text.empty());
  Check(IsCheckStatus(bk::check::AskAuthor(dir, name).status));
  Check(IsCheckStatus(bk::check::AskLabel(dir, name, label).status));
  Check(IsCheckStatus(bk::check::AskPublisher(dir, code).status));
  return 0;
}
