#include "host/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace bk::host {
namespace {

Parsed<Request> Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "kuraloq.exe");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(ParseCommandLineTest, RepliesWithTheHelpOrTheFirstMistakeInTheirOrder) {
  const struct {
    const char* why;
    std::vector<std::string> arguments;
    platform::Stream stream;
    int status;
    std::string begins;
  } cases[] = {
      {"help after a whole command line", {"p.dll", "w", "9784991234507", "/?"}, platform::Stream::kOut, 0, "usage: "},
      {"help before a mistake", {"-h", "--runs", "x"}, platform::Stream::kOut, 0, "usage: "},
      {"a mistake before help", {"--runs", "x", "--help"}, platform::Stream::kErr, 2,
       "kuraloq: --runs needs a number of at least 1, not \"x\" (kuraloq.exe --help lists the options)\n"},
      {"an option without its value", {"p.dll", "w", "--delay"}, platform::Stream::kErr, 2,
       "kuraloq: --delay needs a value ("},
      {"an unknown option", {"--frobnicate", "p.dll", "w"}, platform::Stream::kErr, 2,
       "kuraloq: unknown option --frobnicate ("},
      {"no working folder", {"p.dll"}, platform::Stream::kErr, 2, "kuraloq: the plug-in and the working folder are needed ("},
      {"an empty working folder", {"p.dll", ""}, platform::Stream::kErr, 2, "kuraloq: the working folder is an empty text ("},
  };
  for (const auto& c : cases) {
    const Parsed<Request> parsed = Parse(c.arguments);
    const auto* reply = std::get_if<UsageReply>(&parsed);
    ASSERT_NE(reply, nullptr) << c.why;
    EXPECT_EQ(reply->stream, c.stream) << c.why;
    EXPECT_EQ(reply->status, c.status) << c.why;
    EXPECT_EQ(reply->text.substr(0, c.begins.size()), c.begins) << c.why;
  }
}

TEST(ParseCommandLineTest, MakesTheRequestWithoutLookingAtFiles) {
  const Parsed<Request> parsed = Parse({"--runs", "2", "--pages", "Z:\\nowhere", "--codes", "Z:\\no-codes.txt",
                                        "--trace", "p.dll", "Z:\\work", "9784991234507", "4101092052"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_EQ(request.plugin, "p.dll");
  EXPECT_EQ(request.work_dir, "Z:\\work\\");
  EXPECT_EQ(request.result_path, "Z:\\work\\result.txt");
  EXPECT_EQ(request.codes, "9784991234507\r\n4101092052\r\n");
  EXPECT_EQ(request.codes_file, "Z:\\no-codes.txt");
  EXPECT_EQ(request.services.pages_dir, "Z:\\nowhere");
  EXPECT_TRUE(request.services.trace);
  EXPECT_EQ(request.runs, 2);

  const Request given = std::get<Request>(Parse({"--result", "r.txt", "p.dll", "w/"}));
  EXPECT_EQ(given.work_dir, "w/");
  EXPECT_EQ(given.result_path, "r.txt");
}

}  // namespace
}  // namespace bk::host
