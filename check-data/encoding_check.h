// Byte sequences that code page 932 does not know, and zero bytes.
#pragma once

#include <string_view>
#include <vector>

#include "check-data/character_memo.h"
#include "check-data/report.h"

namespace bk::check {

// Whether a sequence (one byte beyond ASCII, or a first byte and the byte
// after it) is a character of code page 932, as the platform's conversion
// answers.
bool IsCodePage932Character(std::string_view unit);

class EncodingCheck {
 public:
  explicit EncodingCheck(FileReport& report) : report_(report) {}

  // Reports each sequence in the line that is no character of code page 932
  // (zero bytes aside).
  void CheckLine(std::string_view line, std::size_t number);
  // Every line (as SplitLines gives them) and each zero byte. With
  // zero_ends_content (the dictionaries stop reading there), the first zero
  // byte also tells how many lines it hides.
  void CheckLines(const std::vector<std::string_view>& lines, bool zero_ends_content);

 private:
  bool IsCharacter(std::string_view unit);

  FileReport& report_;
  CharacterMemo known_;  // 1 a character, 2 none
};

}  // namespace bk::check
