/*
 * Runs the check of each file of a working folder in a fixed order, each through CheckFile, which
 * turns a missing file, a read error or a lack of memory into a report of its own. StatusOf
 * derives the exit status from the reports, and the printed text ends with the total of problems
 * or with word that the folder holds no data file. Whether the folder has data files is decided
 * from the first four reports, before the settings' report is added.
 */
#include "check-data/check_work_dir.h"

#include <new>
#include <vector>

#include "check-data/author_check.h"
#include "check-data/label_check.h"
#include "check-data/messages.h"
#include "check-data/option_check.h"
#include "check-data/publisher_check.h"
#include "check-data/settings_check.h"
#include "contributors/author_dictionary.h"
#include "contributors/label_dictionary.h"
#include "contributors/publisher_dictionary.h"
#include "page/options.h"
#include "platform/files.h"
#include "record/record_defaults.h"

namespace bk::check {
namespace {

FileReport CheckDictionary(std::string_view work_dir, std::string_view name,
                           FileReport (*check)(std::string raw)) {
  // A missing dictionary's summary is the missing-dictionary message filled with the file's name.
  return CheckFile(std::string(work_dir) + std::string(name), name, FillQuoted(kDictionaryMissing, {std::string(name)}),
                   check);
}

FileReport CheckHostSettings(const std::optional<std::string>& path) {
  // Without a settings path, the report holds only a summary saying it was not checked.
  if (!path) {
    FileReport report(kSettingsFile);
    report.summary = kSettingsNotChecked;
    return report;
  }
  // The lambda holds path by reference, which is sound because CheckFile calls it before
  // returning.
  return CheckFile(*path, kSettingsFile, {}, [&](std::string raw) { return CheckSettings(*path, raw); });
}

// The first reason found wins: an unreadable file returns at once, then running out of memory,
// then no data files, then problems. A folder with three problems and one check out of memory
// exits with kOutOfMemory.
int StatusOf(const std::vector<FileReport>& reports, bool data_files) {
  std::size_t problems = 0;
  bool out_of_memory = false;
  for (const FileReport& report : reports) {
    if (!report.unreadable.empty()) return kUnreadableFile;
    out_of_memory = out_of_memory || report.out_of_memory;
    problems += report.Count(Severity::kProblem);
  }
  if (out_of_memory) return kOutOfMemory;
  if (!data_files) return kNoDataFiles;
  return problems > 0 ? kProblems : kNoProblems;
}

}  // namespace

FileReport CheckFile(std::string_view path, std::string_view name, std::string missing,
                     const std::function<FileReport(std::string raw)>& check) {
  FileReport report(name);
  if (!platform::FileExists(path)) {
    report.summary = std::move(missing);
    return report;
  }
  report.present = true;
  try {
    return check(platform::ReadWholeFile(path));
  } catch (const platform::FileError& e) {
    report.unreadable = e.what();
  } catch (const std::bad_alloc&) {
    // What the check held is given back by now; the report says which file.
    report.out_of_memory = true;
  }
  return report;
}

WorkDirCheck CheckWorkDirFiles(std::string_view work_dir, const CheckOptions& options) {
  WorkDirCheck check;
  std::vector<FileReport>& reports = check.reports;
  reports.push_back(CheckDictionary(work_dir, kAuthorDictionaryFile, CheckAuthorDictionary));
  reports.push_back(CheckDictionary(work_dir, kPublisherDictionaryFile, CheckPublisherDictionary));
  reports.push_back(CheckDictionary(work_dir, kLabelDictionaryFile, CheckLabelDictionary));
  reports.push_back(CheckFile(std::string(work_dir) + std::string(kOptionFile), kOptionFile, kOptionsMissing,
                              [](std::string raw) { return CheckOptionFile(raw); }));
  // Counted before Setting.ini's report is added, so a folder holding only the host's settings
  // still has no data files.
  for (const FileReport& report : reports) check.data_files = check.data_files || report.present;
  reports.push_back(CheckHostSettings(options.settings));
  check.status = StatusOf(reports, check.data_files);
  return check;
}

std::string WorkDirClosing(std::string_view work_dir, const WorkDirCheck& check, bool all_notes) {
  if (!check.data_files) {
    // The folder as given, without the separator added to it.
    const std::string folder = work_dir.empty() ? kCurrentFolder : std::string(work_dir.substr(0, work_dir.size() - 1));
    return FillQuoted(kNoDataFilesHere, {folder}) + "\n";
  }
  std::size_t problems = 0, quiet = 0;
  for (const FileReport& report : check.reports) {
    problems += report.Count(Severity::kProblem);
    quiet += report.Count(Severity::kQuietNote);
  }
  std::string text = (problems == 0 ? kAllClear : FillQuoted(kTotal, {Number(problems)})) + "\n";
  if (quiet > 0 && !all_notes) text += FillQuoted(kNotesNotListed, {Number(quiet)}) + "\n";
  return text;
}

Outcome CheckWorkDir(std::string_view work_dir, const CheckOptions& options) {
  const WorkDirCheck check = CheckWorkDirFiles(work_dir, options);
  Outcome outcome{{}, check.status};
  for (const FileReport& report : check.reports) {
    // Without data files only the settings' report is shown.
    if (check.data_files || &report == &check.reports.back()) {
      outcome.text += FormatReport(report, options.all_notes) + "\n";
    }
  }
  outcome.text += WorkDirClosing(work_dir, check, options.all_notes);
  return outcome;
}

}  // namespace bk::check
