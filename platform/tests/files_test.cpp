#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/temp_dir.h"

namespace bk::platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return temp_.PathOf(name); }

  test::TempDir temp_;
  const fs::path& dir_ = temp_.path();
};

TEST_F(FilesTest, MissingFile) {
  const std::string path = Path("missing.dat");
  EXPECT_FALSE(FileExists(path));
  DeleteFileIfPresent(path);
  try {
    ReadWholeFile(path);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    EXPECT_EQ(e.access(), FileError::Access::kRead);
    EXPECT_EQ(e.path(), path);
    EXPECT_FALSE(e.reason().empty());
  }
}

TEST_F(FilesTest, DirectoryIsNoFileAndCannotBeRead) {
  EXPECT_FALSE(FileExists(dir_.string()));
  EXPECT_THROW(ReadWholeFile(dir_.string()), FileError);
}

TEST_F(FilesTest, WriteReplacesAtomicallyAndReadsBack) {
  const std::string path = Path("result.txt");
  const std::string bytes("line\r\n\x83\x65\0end", 11);
  WriteFileAtomically(path, "old contents that are longer");
  WriteFileAtomically(path, bytes);
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(ReadWholeFile(path), bytes);
  // Nothing but the target is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  DeleteFileIfPresent(path);
  EXPECT_FALSE(FileExists(path));
}

// Paths are code page 932 bytes: テスト.txt
TEST_F(FilesTest, JapaneseFileName) {
  const std::string path = Path("\x83\x65\x83\x58\x83\x67.txt");
  WriteFileAtomically(path, "abc");
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(ReadWholeFile(path), "abc");
}

// A file of the user's that has the name the side file would once have had
// is neither overwritten nor renamed away.
TEST_F(FilesTest, WriteLeavesEveryOtherFileAlone) {
  const std::string path = Path("result.txt");
  for (const char* name : {"result.txt.tmp", "result.tmp", "bk0001.tmp"}) {
    test::WriteFileBytes(Path(name), std::string("user's ") + name);
  }
  WriteFileAtomically(path, "new");
  EXPECT_EQ(ReadWholeFile(path), "new");
  for (const char* name : {"result.txt.tmp", "result.tmp", "bk0001.tmp"}) {
    EXPECT_EQ(ReadWholeFile(Path(name)), std::string("user's ") + name);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4);
}

// 表紙ソフト.txt: both 表 and ソ end in the byte 0x5C, the backslash. The side
// file must still go into the result's own folder.
TEST_F(FilesTest, NameWithBackslashTrailBytes) {
  const std::string path = Path("\x95\x5c\x8e\x86\x83\x5c\x83\x74\x83\x67.txt");
  WriteFileAtomically(path, "abc");
  EXPECT_EQ(ReadWholeFile(path), "abc");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

struct FolderCase {
  std::string path, folder;
};

TEST(FolderOf, FindsTheLastSeparatorOnCharacterBoundaries) {
  const FolderCase cases[] = {
      {"C:\\work\\result.txt", "C:\\work\\"},
      {"work/sub/result.txt", "work/sub/"},
      {"result.txt", ""},
      {"C:\\work\\", "C:\\work\\"},
      {"\x95\x5c\x8e\x86\x83\x5c\x83\x74\x83\x67.txt", ""},            // 表紙ソフト.txt
      {"C:\\\x83\x5c\x83\x74\x83\x67\\a.txt", "C:\\\x83\x5c\x83\x74\x83\x67\\"},  // C:\ソフト\a.txt
      {"C:\\a\\\x83", "C:\\a\\"},  // a lone lead byte at the end
  };
  for (const FolderCase& c : cases) {
    EXPECT_EQ(FolderOf(c.path), c.folder) << testing::PrintToString(c.path);
  }
}

TEST_F(FilesTest, WriteIntoMissingFolderFails) {
  const std::string path = Path("no_such_folder/result.txt");
  try {
    WriteFileAtomically(path, "x");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("no_such_folder"), std::string::npos) << e.what();
    // The user knows the target, not the file written beside it.
    EXPECT_EQ(e.access(), FileError::Access::kWrite);
    EXPECT_EQ(e.path(), path);
  }
}

// The rename step fails: the error names the target and no temporary file
// is left behind.
TEST_F(FilesTest, WriteOntoFolderFailsCleanly) {
  const std::string path = Path("folder");
  fs::create_directory(path);
  try {
    WriteFileAtomically(path, "x");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace bk::platform
