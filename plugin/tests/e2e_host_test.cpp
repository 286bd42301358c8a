// What the stand-in host tells about a run: the dialogs it answers on the
// virtual display, the failed downloads and the summary after the lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_harness.h"
#include "testsupport/unreadable_file.h"
#include "text/lines.h"

namespace bk::e2e {
namespace {

const std::string kBook = "9784991234507";
const std::string kRejected = "9784991234500";  // wrong check digit
const std::string kNoPage = "9784991234903";
const std::string kPageAddress = "https://www.bookstore.example/bec/SA/Forward?button=btnKodawari&mode=kodawari&isbn=";

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  for (std::string_view line : SplitLines(text)) {
    if (line.substr(0, prefix.size()) == prefix) found.emplace_back(line);
  }
  return found;
}

// A run that ends on an error shows its dialog; on the virtual display the
// host answers it, tells its text and ends with status 3 instead of waiting.
TEST(StandInHost, AnswersTheErrorDialogOfARunAndEndsWithStatusThree) {
  const struct {
    const char* name;
    const char* file_named;  // in the dialog's text
  } cases[] = {{"MissingWorkFolder", "result.txt"}, {"UnreadableAuthorDictionary", "AuthDB.dat"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box(TestName() + c.name);
    box.AddSamplePage(kBook);
    const bool missing_folder = std::string(c.name) == "MissingWorkFolder";
    if (missing_folder) box.work_dir = box.dir + "no-such-folder\\";
    std::unique_ptr<test::UnreadableFile> unreadable;
    if (!missing_folder) unreadable = std::make_unique<test::UnreadableFile>(box.work_dir + "AuthDB.dat");
    RunControl control;
    control.host_answers_dialogs = true;
    control.timeout_ms = 30000;
    const HostRun run = RunHost(box, {"--pages", box.pages_dir}, {kBook}, control);
    EXPECT_EQ(run.exit_code, 3) << run.output;
    const std::vector<std::string> told = LinesStartingWith(run.errors, "dialog: ");
    ASSERT_EQ(told.size(), 1u) << run.errors;
    EXPECT_NE(told[0].find(c.file_named), std::string::npos) << told[0];
    EXPECT_NE(run.output.find("No result file was written."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  the run ended on an error "), std::string::npos) << run.output;
  }
}

// Every code is accounted for: the books, the codes the check rejected, the
// codes without a page with the reason. Each failed download is told once.
TEST(StandInHost, SummaryNamesRejectedCodesAndCodesWithoutAPage) {
  const struct {
    std::vector<std::string> codes;
    int exit_code;
    const char* books;
  } cases[] = {{{kBook, kRejected, kNoPage}, 0, "Summary: 1 book from 3 codes\n"},
               {{kRejected, kNoPage}, 1, "Summary: 0 books from 2 codes\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.books);
    Sandbox box(TestName() + std::to_string(c.exit_code));
    box.AddSamplePage(kBook);
    const HostRun run = RunHost(box, {"--pages", box.pages_dir}, c.codes);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.output;
    EXPECT_TRUE(run.dialogs.empty());
    EXPECT_NE(run.output.find(c.books), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  rejected by the code check: " + kRejected + "\n"), std::string::npos) << run.output;
    // The reason is the system's: the pages folder has no such file.
    EXPECT_NE(run.output.find("  no page for " + kNoPage + ": cannot copy " + box.pages_dir + "\\" + kNoPage +
                              ".html to "),
              std::string::npos)
        << run.output;
    const std::vector<std::string> failed = LinesStartingWith(run.errors, "download failed: ");
    ASSERT_EQ(failed.size(), 1u) << run.errors;
    EXPECT_EQ(failed[0].find("download failed: " + kPageAddress + kNoPage + ": cannot copy "), 0u) << failed[0];
  }
}

TEST(StandInHost, SummaryTellsAStopForLostConnection) {
  Sandbox box(TestName());
  box.AddSamplePage(kBook);
  const HostRun run = RunHost(box, {"--pages", box.pages_dir, "--offline-from", "2"}, {kBook, kBook, kBook});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.output.find("Summary: 1 book from 3 codes\n  stopped at code 2 of 3: no connection to the site\n"),
            std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace bk::e2e
