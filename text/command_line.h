// The one contract of the command-line programs (the stand-in host,
// inspect-page, check-data): the arguments are parsed into a request, or into
// the reply that takes its place, before anything runs; the same arguments
// ask each for its help; and each help lists the program's exit statuses from
// one table.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/console.h"

namespace bk {

// --help, -h and /? (the Windows way) ask every program for its help.
bool AsksForHelp(std::string_view argument);

// What a program says instead of running: its help, or what is wrong with
// its command line.
struct UsageReply {
  platform::Stream stream;
  std::string text;  // UTF-8
  int status;        // the program's exit status
};

// The help, on standard output with status 0 in every program.
UsageReply HelpReply(std::string text);
// What is wrong with the command line, on standard error.
UsageReply MistakeReply(std::string text, int status);

// A parse's answer: the request to run, or the reply in its place. A parse
// looks at no file; what the arguments name is looked at after it.
template <typename Request>
using Parsed = std::variant<Request, UsageReply>;

// Writes the reply to its stream in the form that stream takes; answers its
// status.
int WriteReply(const UsageReply& reply, platform::FileText file_text);

// One exit status of a program and what it means, as its help says it.
struct ExitStatusMeaning {
  int status;
  std::string_view meaning;  // UTF-8
};

// The help's list of exit statuses: the heading, then "N meaning" for each,
// apart by between and closed by end, on two lines of about equal width (the
// break after the status that makes the longer line shortest, measured as
// code page 932 writes them); the break replaces the spaces at the end of
// between. Ends with a line break.
std::string ExitStatusList(std::string_view heading, const std::vector<ExitStatusMeaning>& statuses,
                           std::string_view between, std::string_view end);

}  // namespace bk
