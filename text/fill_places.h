// Texts that people read are written as whole sentences with numbered places
// (%1, %2, ... %9) and filled here, so that a reader of the source sees each
// sentence as it is shown.
#pragma once

#include <cstddef>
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

// The same places, for a caller that writes each value its own way:
// append(out, i) appends the value of %(i+1) to out, for i below count.
template <typename Append>
std::string FillPlacesWith(std::string_view sentence, std::size_t count, Append append) {
  std::string out;
  out.reserve(sentence.size() + 32);
  std::size_t done = 0;  // the sentence is copied up to here
  for (std::size_t i = 0; i + 1 < sentence.size(); ++i) {
    const char digit = sentence[i + 1];
    if (sentence[i] != '%' || digit < '1' || digit > '9') continue;
    const auto index = static_cast<std::size_t>(digit - '1');
    if (index >= count) continue;
    out.append(sentence, done, i - done);
    append(out, index);
    done = ++i + 1;
  }
  out.append(sentence, done);
  return out;
}

}  // namespace bk
