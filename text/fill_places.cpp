#include "text/fill_places.h"

namespace bk {

std::string FillPlaces(std::string_view sentence, std::initializer_list<std::string_view> values) {
  return FillPlacesWith(sentence, values.size(),
                        [&](std::string& out, std::size_t i) { out += values.begin()[i]; });
}

std::string FillPlaces(std::string_view sentence, const std::vector<std::string>& values) {
  return FillPlacesWith(sentence, values.size(), [&](std::string& out, std::size_t i) { out += values[i]; });
}

}  // namespace bk
