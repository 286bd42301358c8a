// PubDB.dat as the publisher lookup reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check-data/report.h"

namespace bk::check {

// The names of its columns, the key column first.
const std::vector<std::string_view>& PublisherColumnNames();
FileReport CheckPublisherDictionary(std::string raw);

}  // namespace bk::check
