#include <gtest/gtest.h>

#include <string>

#include "check-data/check_work_dir.h"
#include "check-data/queries.h"
#include "testsupport/temp_dir.h"
#include "testsupport/unreadable_file.h"
#include "text/utf8.h"

namespace bk::check {
namespace {

// A file that exists but cannot be read gives status 3 and says so, after
// the other files have been checked; so does a question to such a file.
TEST(UnreadableTest, FileThatCannotBeReadGivesStatusThree) {
  for (const char* name : {"AuthDB.dat", "PubDB.dat", "LabelsDB.dat", "pelto.dat"}) {
    test::TempDir dir;
    // A problem in another file: 3 still wins.
    dir.Write(name == std::string("PubDB.dat") ? "LabelsDB.dat" : "PubDB.dat",
              "|a|b|c\r\n|a|b|d\r\n");
    test::UnreadableFile unreadable(dir.PathOf(name));
    const Outcome outcome = CheckWorkDir(dir.dir(), CheckOptions{dir.PathOf("Setting.ini"), false});
    EXPECT_EQ(outcome.status, 3) << name;
    const std::string text = AnsiToUtf8(outcome.text);
    EXPECT_NE(text.find(std::string(name) + ": 読めません"), std::string::npos) << text;
    EXPECT_NE(text.find("== Setting.ini =="), std::string::npos) << text;
  }
  test::TempDir dir;
  test::UnreadableFile unreadable(dir.PathOf("AuthDB.dat"));
  EXPECT_EQ(AskAuthor(dir.dir(), "A").status, 3);
}

}  // namespace
}  // namespace bk::check
