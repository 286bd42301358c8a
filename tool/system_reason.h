// The system's reason for a failed file or folder access, in the user's
// words. Windows gives its own texts in English under some systems (and
// FormatMessage in Japanese falls back to English there), so the common
// errors are told here in Japanese, with the code for those who look it up.
#pragma once

#include <string>
#include <string_view>

namespace bk::tool {

// A Japanese sentence, UTF-8, for the Windows error code, ending with
// "（Windows のエラー N）".
std::string JapaneseSystemReason(unsigned long code);

// The same for a reason as the platform's file functions give it
// ("Windows error 5", or the C runtime's "Permission denied"); other texts
// are kept as they are.
std::string JapaneseReasonOf(std::string_view reason);

}  // namespace bk::tool
