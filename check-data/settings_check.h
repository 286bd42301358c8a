// The host's Setting.ini: the status values it gives every record.
#pragma once

#include <string_view>

#include "check-data/report.h"

namespace bk::check {

// The three keys with the value each gives, or the default, read as the
// run reads them from path; raw: the file's bytes, for their encoding and
// the keys the run does not read.
FileReport CheckSettings(std::string_view path, std::string_view raw);

}  // namespace bk::check
