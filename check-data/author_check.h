// AuthDB.dat as the author lookup reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check-data/bar_lines.h"
#include "check-data/report.h"

namespace bk::check {

// The names of its columns, the key column first.
const std::vector<std::string_view>& AuthorColumnNames();
// The entry line a name column asks for: |text|, then the name line's name,
// reading and extra text. name_bar opens the name column.
std::string AuthorEntryFor(const BarLines& bars, std::size_t name_bar, std::string_view text);

// The checks of the author dictionary, from the file's bytes.
FileReport CheckAuthorDictionary(std::string raw);

}  // namespace bk::check
