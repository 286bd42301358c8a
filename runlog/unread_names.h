// The names a lookup stored without a reading, for the log's last section:
// the user adds a line to AuthDB.dat for each, starting with its key.
#pragma once

#include <string>
#include <vector>

#include "record/record.h"
#include "runlog/run_log.h"

namespace bk {

// Adds Author1 and Author2 of the book when their reading is empty and the
// name is not listed yet, with the key form the author lookup computes.
void AddUnreadNames(const TBase& book, std::vector<UnreadName>& names);

// How an AuthDB.dat line for the name begins: "|key|name|", the reading and
// "||" to follow; empty when the key form is empty (no line can match it).
std::string AuthorLineStart(const UnreadName& name);

}  // namespace bk
