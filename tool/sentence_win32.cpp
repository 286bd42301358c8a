#include "tool/sentence_win32.h"

#include <vector>

#include "text/fill_places.h"
#include "text/utf8.h"

namespace bk::tool {

// Through text/utf8.h both ways, which keeps an unpaired surrogate as it is
// where the system's conversion would replace it.
std::wstring Sentence(std::string_view sentence, std::initializer_list<std::wstring_view> values) {
  std::vector<std::string> utf8;
  utf8.reserve(values.size());
  for (std::wstring_view value : values) utf8.push_back(WideToUtf8(std::u16string(value.begin(), value.end())));
  const std::u16string wide = Utf8ToWide(FillPlaces(sentence, utf8));
  return std::wstring(wide.begin(), wide.end());
}

}  // namespace bk::tool
