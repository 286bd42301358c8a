// Pages the plug-in would misread: it reads every page as code page 932
// (Shift_JIS), while a browser may save a page as UTF-8 or the site may
// declare another charset.
#pragma once

#include <string>
#include <string_view>

namespace bk {

// Why the page is probably not code page 932, in UTF-8 words that follow
// "the page" ("は…"), or empty: it is valid UTF-8 with Japanese characters
// in it, or it declares a charset other than Shift_JIS.
std::string EncodingDoubt(std::string_view page);

}  // namespace bk
