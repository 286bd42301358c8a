#include "platform/console.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/lone_console.h"
#include "platform/tests/implementations.h"

namespace bk::platform {
namespace {

constexpr char kTownLibrary[] = "\xe6\x9c\x88\xe5\xa4\x9c\xe3\x81\xae\xe5\x9b\xb3\xe6\x9b\xb8\xe9\xa4\xa8\n";  // 月夜の図書館

TEST(FormOfStream, ConsoleTakesCharactersFilesTakeTheAskedCodePageOutsideWindowsUtf8) {
  struct Case {
    bool windows, is_console;
    FileText file_text;
    TextForm form;
  } const kCases[] = {
      {true, true, FileText::kAnsi, TextForm::kConsole},  {true, true, FileText::kUtf8, TextForm::kConsole},
      {true, false, FileText::kAnsi, TextForm::kAnsi},    {true, false, FileText::kUtf8, TextForm::kUtf8},
      {false, true, FileText::kAnsi, TextForm::kUtf8},    {false, false, FileText::kAnsi, TextForm::kUtf8},
      {false, false, FileText::kUtf8, TextForm::kUtf8},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(FormOfStream(c.windows, c.is_console, c.file_text), c.form)
        << c.windows << c.is_console << static_cast<int>(c.file_text);
  }
}

// Outside Windows every stream takes the UTF-8 bytes through the C stream
// unchanged, in order with what was printed before and after, --utf8 or not.
TEST(WriteText, OutsideWindowsTheBytesAreUtf8InOrder) {
#ifndef _WIN32
  for (FileText file_text : {FileText::kAnsi, FileText::kUtf8}) {
    testing::internal::CaptureStdout();
    std::printf("before ");
    WriteText(Stream::kOut, kTownLibrary, file_text);
    std::printf("after\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("before ") + kTownLibrary + "after\n");

    testing::internal::CaptureStderr();
    WriteText(Stream::kErr, kTownLibrary, file_text);
    WriteText(Stream::kErr, "", file_text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kTownLibrary);
  }
#else
  GTEST_SKIP() << "console_win32.cpp checks the Windows streams";
#endif
}

TEST(WideToShownAnsi, KeepsWhatCodePage932HoldsAndNamesTheRest) {
  struct Case {
    std::u16string wide;
    std::string ansi;
  } const kCases[] = {
      {u"月夜の図書館", "\x8c\x8e\x96\xe9\x82\xcc\x90\x7d\x8f\x91\x8a\xd9"},
      {u"ｱｲｳ ABC ～", "\xb1\xb2\xb3 ABC \x81\x60"},
      {u"Beyoncé", "Beyonc[U+00E9]"},
      {u"10€", "10[U+20AC]"},
      {u"本\U0001F4DA", "\x96\x7b[U+1F4DA]"},
      {u"?", "?"},
      {u"", ""},
  };
  for (const LocaleOps* ops : Implementations()) {
    for (const Case& c : kCases) EXPECT_EQ(WideToShownAnsi(c.wide, *ops), c.ansi) << ops->name;
  }
}

TEST(OwnsItsConsole, OnlyTheConsolesOneProcessWithItsWindowShownAndNoRedirection) {
  struct Case {
    ConsoleFacts facts;
    bool owns;
    const char* started;
  } const kCases[] = {
      {{1, true, true, true}, true, "double-clicked, or something dropped on its icon"},
      {{2, true, true, true}, false, "from a command prompt"},
      {{3, true, true, true}, false, "from a batch file in a command prompt"},
      {{1, true, true, false}, false, "its output redirected"},
      {{1, true, false, true}, false, "its input redirected"},
      {{1, false, true, true}, false, "from a terminal under Wine: the console's window is hidden"},
      {{0, false, false, false}, false, "no console at all"},
  };
  for (const Case& c : kCases) EXPECT_EQ(OwnsItsConsole(c.facts), c.owns) << c.started;
}

}  // namespace
}  // namespace bk::platform
