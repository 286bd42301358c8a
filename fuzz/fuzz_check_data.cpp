// check-data on arbitrary data files: the four data files are checked from
// the input's bytes in memory (any bytes: zero bytes, broken code page 932,
// stray bars), and one step that reads its file as the plug-in does (the
// Setting.ini check, or one of the three questions with names from the input)
// gets that one file written to a memory-backed folder. Writing and reading
// every file for every input held the target to a few hundred inputs a
// second. Nothing may read or write out of bounds, a question's status is 0
// or 1, and the index of texts between bars must give each column text the
// place a byte search finds first, and the key-form test the normalisation's
// answer.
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

// The steps that read their file from disk, as the plug-in reads it.
enum class FileStep { kSettings, kAuthorQuestion, kLabelQuestion, kPublisherQuestion, kMaxValue = kPublisherQuestion };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const FileStep step = input.ConsumeEnum<FileStep>();
  const bool all_notes = input.ConsumeBool();
  const std::string name = input.ConsumeRandomLengthString(16);
  const std::string label = input.ConsumeRandomLengthString(16);
  const std::string publishers = input.ConsumeRandomLengthString(256);
  const std::string labels = input.ConsumeRandomLengthString(256);
  const std::string options = input.ConsumeRandomLengthString(256);
  const std::string settings = input.ConsumeRandomLengthString(256);
  const std::string authors = input.ConsumeRemainingBytesAsString();

  CheckIndex(authors);
  CheckReport(bk::check::CheckAuthorDictionary(authors), all_notes);
  CheckReport(bk::check::CheckPublisherDictionary(publishers), all_notes);
  CheckReport(bk::check::CheckLabelDictionary(labels), all_notes);
  CheckReport(bk::check::CheckOptionFile(options), all_notes);

  const std::string& dir = Dir();
  switch (step) {
    case FileStep::kSettings:
      bk::fuzz::WriteFile(dir + "Setting.ini", settings);
      CheckReport(bk::check::CheckSettings(dir + "Setting.ini", settings), all_notes);
      break;
    case FileStep::kAuthorQuestion:
      bk::fuzz::WriteFile(dir + "AuthDB.dat", authors);
      Check(IsQuestionStatus(bk::check::AskAuthor(dir, name).status));
      break;
    case FileStep::kLabelQuestion:
      bk::fuzz::WriteFile(dir + "LabelsDB.dat", labels);
      Check(IsQuestionStatus(bk::check::AskLabel(dir, name, label).status));
      break;
    case FileStep::kPublisherQuestion:
      bk::fuzz::WriteFile(dir + "PubDB.dat", publishers);
      Check(IsQuestionStatus(bk::check::AskPublisher(dir, name).status));
      break;
  }
  return 0;
}
