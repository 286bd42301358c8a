#include "runlog/kept_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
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
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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
  RemoveKeptPages(temp_.dir());
  EXPECT_FALSE(fs::exists(Folder())) << "the folder goes when nothing else is in it";
  EXPECT_TRUE(fs::exists(page_));
}

TEST_F(KeptPagesFolder, TheUsersFilesAndTheFolderStay) {
  KeepBudget budget;
  KeepPage(temp_.dir(), page_, "9784991234118", budget);
  KeepPage(temp_.dir(), page_, "499123470X", budget);
  const std::string sep(1, platform::kPathSeparator);
  for (const char* users : {"notes.txt", "9784991234118.html.bak", "mine.html", "9784991234118.htm"}) {
    test::WriteFileBytes(Folder() + sep + users, "the user's");
  }
  fs::create_directory(Folder() + sep + "9784991234125.html");  // a folder of that name is no page
  RemoveKeptPages(temp_.dir());
  EXPECT_EQ(Listing(), (std::vector<std::string>{"9784991234118.htm", "9784991234118.html.bak",
                                                 "9784991234125.html", "mine.html", "notes.txt"}));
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
