#include "tool/system_reason.h"

#include <cstdlib>

namespace bk::tool {
namespace {

struct Reason {
  unsigned long code;
  const char* sentence;
};

constexpr Reason kReasons[] = {
    {2, "ファイルが見つかりません。"},
    {3, "フォルダーが見つかりません。"},
    {5, "アクセスが拒否されました。このファイルやフォルダーを読み書きする権限がありません。"},
    {15, "ドライブが見つかりません。"},
    {19, "ディスクが書き込み禁止になっています。"},
    {21, "ドライブの準備ができていません。"},
    {32, "ほかのプログラムがこのファイルを使っています。そのプログラムを閉じてから、もう一度試してください。"},
    {33, "ほかのプログラムがファイルの一部をロックしています。そのプログラムを閉じてから、もう一度試してください。"},
    {53, "ネットワークのパスが見つかりません。"},
    {80, "同じ名前のファイルがすでにあります。"},
    {112, "ディスクの空き容量が足りません。"},
    {123, "ファイル名やフォルダー名に使えない文字が入っています。"},
    {206, "ファイル名やパスが長すぎます。"},
    {267, "フォルダーの名前が正しくありません。"},
};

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
  std::string sentence = "エラーが起きました。";
  for (const Reason& reason : kReasons) {
    if (reason.code == code) sentence = reason.sentence;
  }
  return sentence + "（Windows のエラー " + std::to_string(code) + "）";
}

std::string JapaneseReasonOf(std::string_view reason) {
  for (const RuntimeText& runtime : kRuntimeTexts) {
    if (reason == runtime.text) return JapaneseSystemReason(runtime.code);
  }
  if (reason.substr(0, kPlatformPrefix.size()) != kPlatformPrefix) return std::string(reason);
  const std::string digits(reason.substr(kPlatformPrefix.size()));
  char* end = nullptr;
  const unsigned long code = std::strtoul(digits.c_str(), &end, 10);
  if (digits.empty() || *end != '\0') return std::string(reason);
  return JapaneseSystemReason(code);
}

}  // namespace bk::tool
