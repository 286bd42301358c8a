// The host's Setting.ini: the status values it gives every record.
#pragma once

#include <string_view>

#include "check-data/report.h"

namespace bk::check {

// The three keys with the value each gives, or the default. The file is
// read as the run reads it; a file that exists but cannot be read is
// reported as unreadable.
FileReport CheckSettings(std::string_view path);

}  // namespace bk::check
