// A console shows what WriteText writes as characters, whatever its code
// page: the bytes of UTF-8 or code page 932 written to it would show as
// other characters under code page 437.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/console.h"

namespace bk::platform {
namespace {

// Points the C runtime's standard output at a copy of handle for its
// lifetime.
class StdoutTo {
 public:
  explicit StdoutTo(HANDLE handle) {
    std::fflush(stdout);
    saved_ = _dup(1);
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(copy), _O_TEXT);
    _dup2(fd, 1);
    _close(fd);
  }
  ~StdoutTo() {
    std::fflush(stdout);
    _dup2(saved_, 1);
    _close(saved_);
  }
  StdoutTo(const StdoutTo&) = delete;
  StdoutTo& operator=(const StdoutTo&) = delete;

 private:
  int saved_ = -1;
};

// The characters of the first row, without the trailing blanks.
std::wstring FirstRow(HANDLE buffer) {
  wchar_t row[80] = {};
  DWORD read = 0;
  ReadConsoleOutputCharacterW(buffer, row, 80, COORD{0, 0}, &read);
  std::wstring text(row, read);
  text.erase(text.find_last_not_of(L' ') + 1);
  return text;
}

HANDLE NewScreenBuffer() {
  return CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   CONSOLE_TEXTMODE_BUFFER, nullptr);
}

TEST(WriteTextConsole, JapaneseReachesTheConsoleAsCharacters) {
  HANDLE buffer = NewScreenBuffer();
  if (buffer == INVALID_HANDLE_VALUE) {
    // No console, or one that makes no screen buffers: under Wine a program
    // whose output is a pipe has a console without a window, which refuses
    // both a buffer and AllocConsole. A console of its own takes both.
    FreeConsole();
    ASSERT_TRUE(AllocConsole()) << "no console: error " << GetLastError();
    buffer = NewScreenBuffer();
  }
  ASSERT_NE(buffer, INVALID_HANDLE_VALUE) << "no screen buffer: error " << GetLastError();
  const UINT code_page = GetConsoleOutputCP();
  SetConsoleOutputCP(437);
  {
    StdoutTo console(buffer);
    std::printf("p ");
    WriteText(Stream::kOut, "\xe6\x9c\x88\xe5\xa4\x9c\xe3\x81\xae\xe5\x9b\xb3\xe6\x9b\xb8\xe9\xa4\xa8 ABC", FileText::kAnsi);  // 月夜の図書館 ABC
  }
  SetConsoleOutputCP(code_page);
  std::wstring row = FirstRow(buffer);
  // A console may keep a wide character in two cells; each appears once.
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] == row[i - 1] && row[i] > 0x7F) row.erase(i, 1);
  }
  EXPECT_EQ(row, L"p \u6708\u591c\u306e\u56f3\u66f8\u9928 ABC");
  CloseHandle(buffer);
}

// The bytes a pipe and a file get: code page 932 unless UTF-8 is asked for,
// and a character 932 cannot hold named by its code, never dropped.
TEST(WriteTextFileOrPipe, BytesAreCodePage932OrUtf8AsAsked) {
  const char kText[] = "\xe6\x9c\x88\xe5\xa4\x9c\xe3\x81\xae\xe5\x9b\xb3\xe6\x9b\xb8\xe9\xa4\xa8 \xc3\xa9";  // 月夜の図書館 é
  struct Case {
    FileText file_text;
    std::string bytes;
  } const kCases[] = {
      {FileText::kAnsi, "\x8c\x8e\x96\xe9\x82\xcc\x90\x7d\x8f\x91\x8a\xd9 [U+00E9]"},
      {FileText::kUtf8, kText},
  };
  for (const Case& c : kCases) {
    HANDLE read_end = nullptr, write_end = nullptr;
    ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 1 << 16));
    {
      StdoutTo pipe(write_end);
      WriteText(Stream::kOut, kText, c.file_text);
    }
    CloseHandle(write_end);
    char bytes[256];
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(read_end, bytes, sizeof bytes, &read, nullptr));
    CloseHandle(read_end);
    EXPECT_EQ(std::string(bytes, read), c.bytes) << "pipe";

    testing::internal::CaptureStdout();
    WriteText(Stream::kOut, kText, c.file_text);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.bytes) << "file";
  }
}

}  // namespace
}  // namespace bk::platform
