// Texts that people read are written as whole sentences with numbered places
// (%1, %2, ... %9) and filled here, so that a reader of the source sees each
// sentence as it is shown.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

// The sentence with each %N replaced by the N-th value. A '%' not followed by
// the number of a given value stays as written, and nothing in a value is
// looked at again. The sentence and the values share one encoding (UTF-8 or
// code page 932): '%' and the digits are never the second byte of a code page
// 932 character.
std::string FillPlaces(std::string_view sentence, std::initializer_list<std::string_view> values);
std::string FillPlaces(std::string_view sentence, const std::vector<std::string>& values);

}  // namespace bk
