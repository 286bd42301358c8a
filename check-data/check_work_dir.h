// Checks every data file of a working folder, or answers one question about
// a lookup.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check-data/report.h"

namespace bk::check {

// Exit statuses of check-data.
enum Status : int {
  kNoProblems = 0,
  kProblems = 1,
  kUsageError = 2,
  kUnreadableFile = 3,
  kOutOfMemory = 4,
  kNoDataFiles = 5,
};

struct Outcome {
  std::string text;  // code page 932
  int status;
};

struct CheckOptions {
  std::optional<std::string> settings;  // the host's Setting.ini; none: not checked
  bool all_notes = false;               // list the quiet notes too
};

// The reports of every file check-data reads, in the order it shows them
// (AuthDB.dat, PubDB.dat, LabelsDB.dat, pelto.dat, Setting.ini), and the
// status it exits with.
struct WorkDirCheck {
  std::vector<FileReport> reports;
  bool data_files = false;  // the folder holds one of the files the plug-in reads
  int status = kNoProblems;
};

// work_dir: the folder with its trailing separator, or empty for the current
// one.
WorkDirCheck CheckWorkDirFiles(std::string_view work_dir, const CheckOptions& options);
// What the report of the whole folder ends with: the total, or that the
// folder holds no data file.
std::string WorkDirClosing(std::string_view work_dir, const WorkDirCheck& check, bool all_notes);
// The report of the whole folder as check-data prints it.
Outcome CheckWorkDir(std::string_view work_dir, const CheckOptions& options);

// The check of one file from its bytes (missing: what a missing file means);
// a file that cannot be read, or whose check runs out of memory, gets a
// report that says so.
FileReport CheckFile(std::string_view path, std::string_view name, std::string missing,
                     const std::function<FileReport(std::string raw)>& check);

}  // namespace bk::check
