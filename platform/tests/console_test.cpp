#include "platform/console.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace bk::platform {
namespace {

// Not a console (the test's output is captured): the UTF-8 bytes go through
// the C stream unchanged, in order with what was printed before and after.
TEST(WriteUtf8, FileOrPipeGetsTheBytesInOrder) {
  const char kText[] = "\xe6\x9c\x88\xe5\xa4\x9c\xe3\x81\xae\xe5\x9b\xb3\xe6\x9b\xb8\xe9\xa4\xa8\n";  // 月夜の図書館
  testing::internal::CaptureStdout();
  std::printf("before ");
  WriteUtf8(Stream::kOut, kText);
  std::printf("after\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("before ") + kText + "after\n");

  testing::internal::CaptureStderr();
  WriteUtf8(Stream::kErr, kText);
  WriteUtf8(Stream::kErr, "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kText);
}

}  // namespace
}  // namespace bk::platform
