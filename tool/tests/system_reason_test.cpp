/*
 * Checks how JapaneseReasonOf turns system error reasons into Japanese sentences that end with the
 * Windows error code.
 */
#include <gtest/gtest.h>

#include "tool/system_reason.h"

namespace bk::tool {
namespace {

TEST(SystemReason, InJapaneseWithTheCode) {
  // Unknown code 9999 gets a general sentence; "5x", or no number after the prefix, comes back
  // unchanged.
  const struct {
    const char* reason;
    const char* told;
  } cases[] = {
      {"Windows error 5", "アクセスが拒否されました。このファイルやフォルダーを読み書きする権限がありません。（Windows のエラー 5）"},
      {"Windows error 3", "フォルダーが見つかりません。（Windows のエラー 3）"},
      {"Windows error 9999", "エラーが起きました。（Windows のエラー 9999）"},
      {"Permission denied", "アクセスが拒否されました。このファイルやフォルダーを読み書きする権限がありません。（Windows のエラー 5）"},
      {"Windows error 5x", "Windows error 5x"},
      {"Windows error ", "Windows error "},
      {"something else", "something else"},
  };
  for (const auto& c : cases) EXPECT_EQ(JapaneseReasonOf(c.reason), c.told) << c.reason;
}

}  // namespace
}  // namespace bk::tool
