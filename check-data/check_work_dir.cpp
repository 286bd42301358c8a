#include "check-data/check_work_dir.h"

#include <functional>
#include <vector>

#include "check-data/author_check.h"
#include "check-data/label_check.h"
#include "check-data/messages.h"
#include "check-data/option_check.h"
#include "check-data/publisher_check.h"
#include "check-data/report.h"
#include "check-data/settings_check.h"
#include "contributors/author_dictionary.h"
#include "contributors/label_dictionary.h"
#include "contributors/publisher_dictionary.h"
#include "page/options.h"
#include "platform/files.h"

namespace bk::check {
namespace {

// The check of one file from its bytes; what a missing file means, or why
// the file cannot be read.
FileReport CheckFile(std::string_view work_dir, std::string_view name, std::string missing,
                     const std::function<FileReport(std::string raw)>& check) {
  const std::string path = std::string(work_dir) + std::string(name);
  FileReport report(name);
  if (!platform::FileExists(path)) {
    report.summary = std::move(missing);
    return report;
  }
  try {
    return check(platform::ReadWholeFile(path));
  } catch (const platform::FileError& e) {
    report.present = true;
    report.unreadable = e.what();
    return report;
  }
}

FileReport CheckDictionary(std::string_view work_dir, std::string_view name,
                           FileReport (*check)(std::string raw)) {
  return CheckFile(work_dir, name, Fill(kDictionaryMissing, {std::string(name)}), check);
}

}  // namespace

Outcome CheckWorkDir(std::string_view work_dir, std::string_view settings_path) {
  const std::vector<FileReport> reports = {
      CheckDictionary(work_dir, kAuthorDictionaryFile, CheckAuthorDictionary),
      CheckDictionary(work_dir, kPublisherDictionaryFile, CheckPublisherDictionary),
      CheckDictionary(work_dir, kLabelDictionaryFile, CheckLabelDictionary),
      CheckFile(
          work_dir, kOptionFile, std::string(kOptionsMissing),
          [work_dir](std::string raw) { return CheckOptionFile(ReadOptions(work_dir), raw); }),
      CheckSettings(settings_path),
  };
  Outcome outcome{{}, 0};
  std::size_t problems = 0;
  for (const FileReport& report : reports) {
    outcome.text += FormatReport(report) + "\n";
    problems += report.Count(Severity::kProblem);
    if (!report.unreadable.empty()) outcome.status = 3;
  }
  outcome.text += problems == 0 ? std::string(kAllClear) : Fill(kTotal, {Number(problems)});
  outcome.text += "\n";
  if (outcome.status == 0 && problems > 0) outcome.status = 1;
  return outcome;
}

}  // namespace bk::check
