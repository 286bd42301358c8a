// How the stand-in host serves its plug-in, set from the command line.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace bk::host {

struct Options {
  std::string pages_dir;      // serve <code>.html from here instead of fetching
  std::string redirect_base;  // fetch page-host addresses from this base instead
  int offline_from = 0;       // the connection check fails from this call on (0: never)
  int download_delay_ms = 0;  // each download waits this long first
  std::string hold_dir;       // each download waits for the test's go in this folder
  bool trace = false;         // log every service call to stderr
  std::string nested_result;  // call the plug-in again from a window message
  // what a file or a pipe gets (--utf8: UTF-8); a console always gets characters
  platform::FileText file_text = platform::FileText::kAnsi;
};

Options& HostOptions();

// Writes UTF-8 text to standard output or standard error in the form that
// stream takes (HostOptions().file_text for a file or a pipe).
void Write(platform::Stream stream, std::string_view utf8);

}  // namespace bk::host
