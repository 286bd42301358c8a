#include "record/describe_record.h"

#include <cstdio>
#include <string_view>

#include "record/field_table.h"
#include "text/utf8.h"

namespace bk {
namespace {

constexpr int kNameWidth = 17;      // "OtherContributors"
constexpr int kJapaneseWidth = 18;  // "表紙画像のアドレス", nine full-width characters
constexpr int kValueIndent = 3 + 1 + kNameWidth + 1 + kJapaneseWidth + 1;

// The Japanese word padded to kJapaneseWidth terminal columns: its
// characters are ASCII, one column, or full-width, two.
std::string PaddedJapanese(std::string_view utf8) {
  int width = 0;
  for (unsigned char c : utf8) {
    if (c < 0x80) {
      width += 1;
    } else if ((c & 0xC0) != 0x80) {
      width += 2;
    }
  }
  return std::string(utf8) + std::string(width < kJapaneseWidth ? kJapaneseWidth - width : 0, ' ');
}

std::string Row(int column, std::string_view name, std::string_view japanese, std::string_view value) {
  char head[48];
  std::snprintf(head, sizeof head, "%3d %-*.*s ", column, kNameWidth, static_cast<int>(name.size()), name.data());
  std::string out = head + PaddedJapanese(japanese) + " ";
  // A line break that ends the value (a category does) leaves an empty line
  // without indentation.
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r') continue;
    out += value[i];
    if (value[i] == '\n' && value.find_first_not_of("\r\n", i) != std::string_view::npos) {
      out += std::string(kValueIndent, ' ');
    }
  }
  return out + "\n";
}

}  // namespace

std::string DescribeFields(const TBase& record) {
  // " 列" is three columns wide, as the numbers under it; "項目" four.
  std::string out = " 列 項目" + std::string(kNameWidth - 4, ' ') + " " + PaddedJapanese("項目名") + " 値\n";
  for (const FieldRow& row : FilledFields(record)) {
    out += Row(row.column, row.name, row.japanese, AnsiToUtf8(row.value));
  }
  return out;
}

}  // namespace bk
