// The stand-in host's command line: what it asks for, taken apart before
// anything runs.
#pragma once

#include <optional>
#include <string>

#include "host/options.h"
#include "text/command_line.h"

namespace bk::host {

struct Request {
  Options services;         // how the services serve the plug-in
  std::string plugin;       // the DLL to load
  std::string work_dir;     // the plug-in's working folder, ending with a separator
  std::string result_path;  // the result file the plug-in writes
  std::string codes_file;   // its content comes first in the codes text
  std::string codes;        // the codes of the command line, each with CR LF
  int runs = 1;             // calls of the plug-in in this process
  bool post_quit = false;   // ask to quit before the run, tell afterwards whether that was kept
  bool print_log = false;   // print the plug-in's run log after the summary
};

// The request the arguments make, or the help or the usage error in its
// place. Looks at no file: MissingFolder and ReadCodesFile do that after it.
Parsed<Request> ParseCommandLine(int argc, char** argv);

// The error for the first folder --pages or --hold names that is not there;
// nothing when every folder named is there.
std::optional<UsageReply> MissingFolder(const Options& services);

// Puts the codes file's content before the codes of the command line; the
// error when the file cannot be read.
std::optional<UsageReply> ReadCodesFile(Request& request);

// The error that ends the program, told on standard error (UTF-8).
UsageReply Failure(std::string_view message);

}  // namespace bk::host
