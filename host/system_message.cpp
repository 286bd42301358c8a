#include "host/system_message.h"

#include "host/messages.h"
#include "text/fill_places.h"
#include "text/utf8.h"

namespace bk::host {

std::string ErrorReason(DWORD error, HMODULE module, std::string_view fallback) {
  wchar_t buffer[512];
  const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                      (module != nullptr ? FORMAT_MESSAGE_FROM_HMODULE : 0);
  DWORD length = FormatMessageW(flags, module, error, 0, buffer, sizeof buffer / sizeof buffer[0], nullptr);
  // The message tables end their texts with a full stop and a line break.
  while (length > 0 && (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' ||
                        buffer[length - 1] == L' ' || buffer[length - 1] == L'.')) {
    --length;
  }
  const std::string number = FillPlaces(kErrorNumber, {std::to_string(error)});
  if (length > 0) {
    const std::string text = WideToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
    return FillPlaces(kReasonAndNumber, {text, number});
  }
  if (!fallback.empty()) return FillPlaces(kReasonAndNumber, {fallback, number});
  return number;
}

}  // namespace bk::host
