// The record's fields as a person reads them: the page inspector, the stand-in
// host and the window tool all list a record through this one table.
#pragma once

#include <string>
#include <vector>

#include "record/record.h"

namespace bk {

struct FieldRow {
  int field = 0;              // record field number, 0-65
  const char* name = "";      // record name: "Title", "field 11"
  const char* japanese = "";  // the user's word for it, UTF-8: "書名"; "" for unnamed fields
  int column = 0;             // its column in result.txt, counted from 1
  std::string value;          // code page 932, as the record holds it
};

// The Japanese word for a field, UTF-8, as the guide uses it; "" for the
// fields nothing fills.
const char* FieldJapaneseName(int field);

// The column (counted from 1, as a spreadsheet shows it) of the result file
// that holds the field: field 20 (Price) is column 22.
int ResultColumnOfField(int field);

// Every non-empty field of the record, in field order.
std::vector<FieldRow> FilledFields(const TBase& record);

}  // namespace bk
