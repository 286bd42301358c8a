// pelto.dat as the page parser reads it.
#pragma once

#include <string_view>

#include "check-data/report.h"

namespace bk::check {

// The checks of the option file, from its bytes.
FileReport CheckOptionFile(std::string_view raw);

}  // namespace bk::check
