#include "text/fill_places.h"

namespace bk {

namespace {

template <typename Values>
std::string Fill(std::string_view sentence, const Values& values) {
  std::string out;
  out.reserve(sentence.size() + 32);
  std::size_t done = 0;  // the sentence is copied up to here
  for (std::size_t i = 0; i + 1 < sentence.size(); ++i) {
    const char digit = sentence[i + 1];
    if (sentence[i] != '%' || digit < '1' || digit > '9') continue;
    const auto index = static_cast<std::size_t>(digit - '1');
    if (index >= values.size()) continue;
    out.append(sentence, done, i - done);
    out += std::string_view(*(values.begin() + index));
    done = ++i + 1;
  }
  out.append(sentence, done);
  return out;
}

}  // namespace

std::string FillPlaces(std::string_view sentence, std::initializer_list<std::string_view> values) {
  return Fill(sentence, values);
}

std::string FillPlaces(std::string_view sentence, const std::vector<std::string>& values) {
  return Fill(sentence, values);
}

}  // namespace bk
