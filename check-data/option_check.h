// pelto.dat as the page parser reads it.
#pragma once

#include <string_view>

#include "check-data/report.h"
#include "page/options.h"

namespace bk::check {

// options: the file as ReadOptions gives it; raw: its bytes.
FileReport CheckOptionFile(const Options& options, std::string_view raw);

}  // namespace bk::check
