// The names a lookup stored without a reading, for the log's last section:
// the user adds a line to AuthDB.dat for each, starting with its key.
#pragma once

#include <string>
#include <vector>

#include "contributors/author_dictionary.h"
#include "record/record.h"
#include "runlog/run_log.h"

namespace bk {

// Adds Author1 and Author2 of the book when their reading is empty and their
// key is not listed yet. The key form is that of the name the page gave
// (page_names), which the author lookup searched for: when a dictionary line
// renamed the author without giving a reading, a line for the renamed name
// would never be reached.
void AddUnreadNames(const TBase& book, const PageAuthorNames& page_names, std::vector<UnreadName>& names);

// How an AuthDB.dat line for the name begins: "|key|name|", the reading and
// "||" to follow; empty when the key form is empty (no line can match it).
std::string AuthorLineStart(const UnreadName& name);

}  // namespace bk
