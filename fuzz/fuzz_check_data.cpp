// check-data on arbitrary data files: each input is one file's bytes (any
// bytes: zero bytes, broken code page 932, stray bars) and the step that
// checks it. The four data files are checked from the bytes in memory; the
// Setting.ini check and the three questions read their file as the plug-in
// does, written to a memory-backed folder. One step an input keeps each
// input cheap, so ten minutes reach a million inputs, and tells libFuzzer
// which check a mutation reached. Nothing may read or write out of bounds, a
// question's status is 0 or 1, and the index of texts between bars must give
// each column text the place a byte search finds first, and the key-form test
// the normalisation's answer.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "check-data/author_check.h"
#include "check-data/bar_lines.h"
#include "check-data/bar_text_index.h"
#include "check-data/key_form.h"
#include "check-data/label_check.h"
#include "check-data/option_check.h"
#include "check-data/publisher_check.h"
#include "check-data/queries.h"
#include "check-data/report.h"
#include "check-data/settings_check.h"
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

void CheckReport(const bk::check::FileReport& report, bool all_notes) {
  Check(!bk::check::FormatReport(report, all_notes).empty());
}

bool IsQuestionStatus(int status) { return status == 0 || status == 1; }

// What an input's bytes are checked as.
enum class Step {
  kAuthors,
  kPublishers,
  kLabels,
  kOptions,
  kSettings,
  kAuthorQuestion,
  kLabelQuestion,
  kPublisherQuestion,
  kMaxValue = kPublisherQuestion
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const Step step = input.ConsumeEnum<Step>();
  const bool all_notes = input.ConsumeBool();
  const bool question = step == Step::kAuthorQuestion || step == Step::kLabelQuestion || step == Step::kPublisherQuestion;
  const std::string name = question ? input.ConsumeRandomLengthString(16) : "";
  const std::string label = step == Step::kLabelQuestion ? input.ConsumeRandomLengthString(16) : "";
  const std::string file = input.ConsumeRemainingBytesAsString();

  const std::string& dir = Dir();
  switch (step) {
    case Step::kAuthors:
      CheckIndex(file);
      CheckReport(bk::check::CheckAuthorDictionary(file), all_notes);
      break;
    case Step::kPublishers:
      CheckReport(bk::check::CheckPublisherDictionary(file), all_notes);
      break;
    case Step::kLabels:
      CheckReport(bk::check::CheckLabelDictionary(file), all_notes);
      break;
    case Step::kOptions:
      CheckReport(bk::check::CheckOptionFile(file), all_notes);
      break;
    case Step::kSettings:
      bk::fuzz::WriteFile(dir + "Setting.ini", file);
      CheckReport(bk::check::CheckSettings(dir + "Setting.ini", file), all_notes);
      break;
    case Step::kAuthorQuestion:
      bk::fuzz::WriteFile(dir + "AuthDB.dat", file);
      Check(IsQuestionStatus(bk::check::AskAuthor(dir, name).status));
      break;
    case Step::kLabelQuestion:
      bk::fuzz::WriteFile(dir + "LabelsDB.dat", file);
      Check(IsQuestionStatus(bk::check::AskLabel(dir, name, label).status));
      break;
    case Step::kPublisherQuestion:
      bk::fuzz::WriteFile(dir + "PubDB.dat", file);
      Check(IsQuestionStatus(bk::check::AskPublisher(dir, name).status));
      break;
  }
  return 0;
}
