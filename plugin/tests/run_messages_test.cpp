#include "plugin/run_messages.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "testsupport/sjis.h"

namespace bk {
namespace {

using test::Utf8;

std::string MessageFor(std::exception_ptr error, std::string_view code) {
  return Utf8(RunErrorMessage(error, code));
}

std::string FileErrorMessage(platform::FileError::Access access) {
  return MessageFor(std::make_exception_ptr(platform::FileError(access, "Cannot open", "C:\\w\\x.tmp",
                                                                "C:\\w\\AuthDB.dat", "Permission denied")),
                    "9784991234507");
}

// Each message says what failed and what to do, in Japanese, with the
// system's own text in brackets at most.
TEST(RunErrorMessage, NamesTheFileOrTheBookAndWhatToDo) {
  EXPECT_EQ(FileErrorMessage(platform::FileError::Access::kRead),
            "ファイル「C:\\w\\AuthDB.dat」を読み込めなかったため、検索を中止しました。"
            "ほかのプログラムがこのファイルを使っていないか、読み取りの権限があるかを確かめてから、"
            "もう一度検索してください。（Permission denied）");
  EXPECT_EQ(FileErrorMessage(platform::FileError::Access::kWrite),
            "検索結果をファイル「C:\\w\\AuthDB.dat」に書き込めなかったため、検索を中止しました。"
            "保存先のフォルダーがあるか、書き込みの権限とディスクの空きがあるかを確かめてから、"
            "もう一度検索してください。（Permission denied）");
  EXPECT_EQ(MessageFor(std::make_exception_ptr(std::bad_alloc()), "9784991234507"),
            "ISBN 9784991234507 の検索中にメモリが足りなくなったため、検索を中止しました。"
            "ほかのプログラムを閉じるか、辞書ファイル（AuthDB.dat、PubDB.dat、LabelsDB.dat）が"
            "大きすぎないかを確かめてから、もう一度検索してください。");
  EXPECT_EQ(MessageFor(std::make_exception_ptr(std::length_error("vector")), ""),
            "メモリが足りなくなったため、検索を中止しました。"
            "ほかのプログラムを閉じるか、一度に検索するISBNの数を減らしてから、もう一度検索してください。");
  EXPECT_EQ(MessageFor(std::make_exception_ptr(std::runtime_error("boom")), "4101092052"),
            "ISBN 4101092052 の検索中に予期しないエラーが起きたため、検索を中止しました。"
            "もう一度検索してください。同じことが続くときは、このメッセージをプラグインの作者に"
            "知らせてください。（boom）");
  EXPECT_EQ(MessageFor(std::make_exception_ptr(42), ""),
            "予期しないエラーが起きたため、検索を中止しました。もう一度検索してください。"
            "同じことが続くときは、このメッセージをプラグインの作者に知らせてください。");
}

TEST(RunErrorMessage, KeepsAMessageAlreadyPutForTheUser) {
  const std::string message = test::Sjis("ISBN 1 の検索中に…");
  EXPECT_EQ(RunErrorMessage(std::make_exception_ptr(RunFailure(message)), "2"), message);
}

}  // namespace
}  // namespace bk
