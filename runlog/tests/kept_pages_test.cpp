#include "runlog/kept_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "runlog/log_file.h"
#include "runlog/log_text.h"
#include "runlog/notes.h"
#include "testsupport/temp_dir.h"

namespace bk {
namespace {

namespace fs = std::filesystem;

TEST(KeptPages, NamesOnlyCodesOfTheShapeOfAnIsbn) {
  const struct {
    const char* code;
    bool named;
  } cases[] = {
      {"9784991234507", true},  {"499123470X", true},      {"499123470x", true},
      {"4-9912347-0-0", true},  {"978-4-991234-50-7", true}, {"", false},
      {"499123470", false},     {"97849912345070", false},  {"X991234700", false},
      {"49912347X0", false},    {"..\\9784991234507", false}, {"9784991234507/..", false},
      {"-9784991234507", false}, {"978499123450７", false},  {"9784991234507 ", false},
  };
  for (const auto& c : cases) {
    const std::string name = KeptPageName(c.code);
    EXPECT_EQ(name, c.named ? std::string(c.code) + ".html" : "") << c.code;
    // The clean-up recognises exactly the names made here.
    EXPECT_EQ(IsKeptPageName(std::string(c.code) + ".html"), c.named) << c.code;
  }
  for (const char* other : {"9784991234507.htm", "9784991234507.html.txt", "9784991234507", ".html",
                            "9784991234507.HTML", "notes.html"}) {
    EXPECT_FALSE(IsKeptPageName(other)) << other;
  }
}

class KeptPagesFolder : public ::testing::Test {
 protected:
  std::string Folder() const { return temp_.PathOf(std::string(kKeptPagesFolder)); }
  std::string InFolder(std::string_view name) const { return Folder() + platform::kPathSeparator + std::string(name); }
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The log a lookup writes at its end, listing what it kept.
  void WriteLogOf(const std::vector<KeptPage>& kept) const {
    RunLog log = StartRunLog("1.2.3", {2026, 12, 13, 1, 2, 3}, "result.txt", std::vector<std::string>(kept.size(), "x"));
    for (std::size_t i = 0; i < kept.size(); ++i) NoteNoTitle(log.codes[i], kept[i]);
    EndRunLog(log, RunEnd::kAllLookedUp, "", 0);
    WriteRunLog(temp_.dir(), log);
  }

  test::TempDir temp_;
  const std::string page_ = temp_.Write("Temp.html", "<html>page</html>");
};

TEST_F(KeptPagesFolder, KeepsACopyAndTheNextLookupRemovesIt) {
  KeepBudget budget;
  const KeptPage kept = KeepPage(temp_.dir(), page_, "9784991234118", budget);
  ASSERT_EQ(kept.status, KeptPage::Status::kKept) << kept.reason;
  EXPECT_EQ(kept.path, std::string(kKeptPagesFolder) + platform::kPathSeparator + "9784991234118.html");
  EXPECT_EQ(platform::ReadWholeFile(temp_.dir() + kept.path), "<html>page</html>");
  EXPECT_EQ(budget.pages, 1);
  EXPECT_EQ(budget.bytes, 17u);
  WriteLogOf({kept});
  RemoveKeptPages(temp_.dir());
  EXPECT_FALSE(fs::exists(Folder())) << "the folder goes when nothing else is in it";
  EXPECT_TRUE(fs::exists(page_));
}

// Only what the last log lists goes: files of names that look like codes
// (a date, a time stamp, digits with hyphens) are the user's, and without a
// log nothing is known to be the plug-in's.
TEST_F(KeptPagesFolder, TheUsersFilesAndTheFolderStay) {
  KeepBudget budget;
  const KeptPage first = KeepPage(temp_.dir(), page_, "9784991234118", budget);
  const KeptPage second = KeepPage(temp_.dir(), page_, "499123470X", budget);
  const std::vector<std::string> users = {"1765627200.html", "20261213-01.html", "12345-67890.html",
                                          "9784991234507.html", "notes.txt", "9784991234118.html.bak"};
  for (const std::string& name : users) test::WriteFileBytes(InFolder(name), "the user's");
  fs::create_directory(InFolder("9784991234125.html"));

  RemoveKeptPages(temp_.dir());  // no log yet
  EXPECT_EQ(Listing().size(), users.size() + 3);

  WriteLogOf({first, second});
  RemoveKeptPages(temp_.dir());
  std::vector<std::string> left = users;
  left.push_back("9784991234125.html");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Listing(), left);
  for (const std::string& name : users) EXPECT_EQ(platform::ReadWholeFile(InFolder(name)), "the user's") << name;
}

// A log edited by hand names no file outside the folder, and no file of
// another shape of name in it.
TEST(KeptPagesListed, OnlyPagesOfTheFolder) {
  const std::string sep(1, platform::kPathSeparator);
  const std::string folder = std::string(kKeptPagesFolder) + sep;
  RunLog log = StartRunLog("1.2.3", {2026, 12, 13, 1, 2, 3}, "result.txt", std::vector<std::string>(6, "x"));
  const std::string paths[] = {folder + "9784991234118.html", folder + "..",           folder + "notes.txt",
                               folder + "9784991234118.HTML", ".." + sep + "AuthDB.dat", folder + "499123470X.html"};
  for (std::size_t i = 0; i < std::size(paths); ++i) NoteNoTitle(log.codes[i], {KeptPage::Status::kKept, paths[i], ""});
  EndRunLog(log, RunEnd::kAllLookedUp, "", 0);
  EXPECT_EQ(KeptPagesListed(RunLogText(log)),
            (std::vector<std::string>{folder + "9784991234118.html", folder + "499123470X.html"}));
}

// A file of the page's name that this lookup did not make stays as it is
// (Windows finds it whatever its name's case); a page of a code listed twice
// replaces the lookup's own first copy.
TEST_F(KeptPagesFolder, NeverWritesOverAFileItDidNotMake) {
  fs::create_directory(Folder());
  test::WriteFileBytes(InFolder("9784991234118.html"), "the user's");
  test::WriteFileBytes(InFolder("9784991234125.HTML"), "the user's too");
  KeepBudget budget;
  EXPECT_EQ(KeepPage(temp_.dir(), page_, "9784991234118", budget).status, KeptPage::Status::kNameTaken);
  const KeptPage other_case = KeepPage(temp_.dir(), page_, "9784991234125", budget);
#ifdef _WIN32
  EXPECT_EQ(other_case.status, KeptPage::Status::kNameTaken);
#else
  EXPECT_EQ(other_case.status, KeptPage::Status::kKept);
#endif
  EXPECT_EQ(platform::ReadWholeFile(InFolder("9784991234118.html")), "the user's");
  EXPECT_EQ(platform::ReadWholeFile(InFolder("9784991234125.HTML")), "the user's too");

  const std::string later = temp_.Write("Later.html", "<html>later</html>");
  ASSERT_EQ(KeepPage(temp_.dir(), page_, "9784991234132", budget).status, KeptPage::Status::kKept);
  ASSERT_EQ(KeepPage(temp_.dir(), later, "9784991234132", budget).status, KeptPage::Status::kKept);
  EXPECT_EQ(platform::ReadWholeFile(InFolder("9784991234132.html")), "<html>later</html>");
}

TEST_F(KeptPagesFolder, KeepsTwentyPagesAndSixtyFourMegabytesAtMost) {
  KeepBudget budget;
  for (int i = 0; i < kMaxKeptPages; ++i) {
    ASSERT_EQ(KeepPage(temp_.dir(), page_, "97849912345" + std::to_string(10 + i), budget).status,
              KeptPage::Status::kKept);
  }
  EXPECT_EQ(KeepPage(temp_.dir(), page_, "9784991234999", budget).status, KeptPage::Status::kOverLimit);
  EXPECT_EQ(Listing().size(), static_cast<std::size_t>(kMaxKeptPages));

  KeepBudget nearly_full;
  nearly_full.bytes = kMaxKeptBytes - 17;  // room for this page exactly
  EXPECT_EQ(KeepPage(temp_.dir(), page_, "9784991234118", nearly_full).status, KeptPage::Status::kKept);
  EXPECT_EQ(KeepPage(temp_.dir(), page_, "9784991234125", nearly_full).status, KeptPage::Status::kOverLimit);
}

TEST_F(KeptPagesFolder, ACodeOfAnotherShapeOrAFailedCopyKeepsNothing) {
  KeepBudget budget;
  EXPECT_EQ(KeepPage(temp_.dir(), page_, "..", budget).status, KeptPage::Status::kNoName);
  EXPECT_EQ(KeepPage(temp_.dir(), temp_.PathOf("missing.html"), "9784991234118", budget).status,
            KeptPage::Status::kFailed);
  // A file where the folder should be.
  test::WriteFileBytes(Folder(), "in the way");
  const KeptPage blocked = KeepPage(temp_.dir(), page_, "9784991234118", budget);
  EXPECT_EQ(blocked.status, KeptPage::Status::kFailed);
  EXPECT_TRUE(blocked.path.empty());
  EXPECT_EQ(budget.pages, 0);
  EXPECT_EQ(budget.bytes, 0u);
}

}  // namespace
}  // namespace bk
