// Checks every data file of a working folder, or answers one question about
// a lookup.
#pragma once

#include <string>
#include <string_view>

namespace bk::check {

struct Outcome {
  std::string text;  // code page 932
  int status;        // 0 no problems, 1 problems, 3 a file that cannot be read
};

// work_dir: the folder with its trailing separator, or empty for the current
// one. settings_path: the host's Setting.ini.
Outcome CheckWorkDir(std::string_view work_dir, std::string_view settings_path);

}  // namespace bk::check
