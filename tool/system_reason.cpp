/*
 * Turns Windows error codes, and the platform's and the C runtime's reason texts, into Japanese
 * sentences that end with the code; texts it does not recognise are returned unchanged.
 */
#include "tool/system_reason.h"

#include <cstdlib>

#include "text/fill_places.h"
#include "tool/window_texts.h"

namespace bk::tool {
namespace {

constexpr std::string_view kPlatformPrefix = "Windows error ";

// The C runtime's texts that file reads give, by the Windows error they
// stand for.
struct RuntimeText {
  std::string_view text;
  unsigned long code;
};
constexpr RuntimeText kRuntimeTexts[] = {
    {"No such file or directory", 2}, {"Permission denied", 5}, {"No space left on device", 112}};

}  // namespace

std::string JapaneseSystemReason(unsigned long code) {
  std::string_view sentence = texts::kOtherSystemError;
  for (const texts::SystemReason& reason : texts::kSystemReasons) {
    // The loop has no break, so for a code listed twice the last sentence wins; an unlisted code
    // keeps kOtherSystemError.
    if (reason.code == code) sentence = reason.sentence;
  }
  return FillPlaces(texts::kWithWindowsError, {sentence, std::to_string(code)});
}

std::string JapaneseReasonOf(std::string_view reason) {
  for (const RuntimeText& runtime : kRuntimeTexts) {
    if (reason == runtime.text) return JapaneseSystemReason(runtime.code);
  }
  if (reason.substr(0, kPlatformPrefix.size()) != kPlatformPrefix) return std::string(reason);
  const std::string digits(reason.substr(kPlatformPrefix.size()));
  char* end = nullptr;
  const unsigned long code = std::strtoul(digits.c_str(), &end, 10);
  // Only digits running to the end are taken: "Windows error " alone, or "Windows error 5a", is
  // returned as it is.
  if (digits.empty() || *end != '\0') return std::string(reason);
  return JapaneseSystemReason(code);
}

}  // namespace bk::tool
