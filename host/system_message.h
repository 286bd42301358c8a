// The system's own words for an error code, for messages that name a reason.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace bk::host {

// "<text> (error N)" in UTF-8: the text Windows has for error, from module's
// message table when one is given, else the system's; fallback when Windows
// has none; just "error N" when neither has a text.
std::string ErrorReason(DWORD error, HMODULE module = nullptr, std::string_view fallback = {});

}  // namespace bk::host
