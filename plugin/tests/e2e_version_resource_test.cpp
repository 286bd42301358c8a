// The DLL's version resource, read back as Windows' file properties read it:
// the same version and description the plug-in gives the host.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e_harness.h"
#include "plugin/product.h"
#include "testsupport/sjis.h"

namespace bk::e2e {
namespace {

class VersionResource : public ::testing::Test {
 protected:
  void SetUp() override {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(dll_.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource in " << dll_ << ": error " << GetLastError();
    data_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoA(dll_.c_str(), 0, size, data_.data()));
  }

  // A value of the Japanese string table, as code page 932 text.
  std::string Text(const char* name) {
    const std::string path = std::string("\\StringFileInfo\\041103a4\\") + name;
    char* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data_.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) ||
        value == nullptr) {
      ADD_FAILURE() << "no " << path;
      return "";
    }
    return value;
  }

  const std::string dll_ = WindowsPath(BK_PLUGIN_DLL);
  std::vector<char> data_;
};

TEST_F(VersionResource, CarriesTheVersionFuncGetInfoReports) {
  using GetInfoFn = void(__stdcall*)(std::uint32_t, char*, char*, char*, char*, char*, std::uint32_t);
  HMODULE module = LoadLibraryA(dll_.c_str());
  ASSERT_NE(module, nullptr);
  const auto get_info = reinterpret_cast<GetInfoFn>(reinterpret_cast<void*>(GetProcAddress(module, "funcGetInfo")));
  ASSERT_NE(get_info, nullptr);
  char name[256], description[256], credit[256], version[256], kind[256];
  get_info(0, name, description, credit, version, kind, sizeof name);
  FreeLibrary(module);

  EXPECT_STREQ(version, "1.2.3");
  EXPECT_EQ(Text("FileVersion"), version);
  EXPECT_EQ(Text("ProductVersion"), version);
  EXPECT_EQ(Text("FileDescription"), description);
  EXPECT_EQ(test::Utf8(Text("FileDescription")), "ISBN検索 bookstore.example");
  EXPECT_NE(std::string(credit).find(Text("CompanyName")), std::string::npos) << credit;

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(data_.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010002u);  // 1.2
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00030000u);  // .3.0
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
}

TEST_F(VersionResource, HasAJapaneseStringTableWithEveryName) {
  WORD* translation = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(data_.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                             &length));
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0411);  // Japanese
  EXPECT_EQ(translation[1], 932);     // code page 932

  EXPECT_EQ(Text("CompanyName"), product::kAuthors);
  EXPECT_EQ(Text("OriginalFilename"), "booklookup.dll");
  EXPECT_EQ(test::Utf8(Text("ProductName")), "書籍検索プラグイン booklookup");
  EXPECT_EQ(Text("LegalCopyright"), std::string("Copyright (C) ") + product::kAuthors);
}

}  // namespace
}  // namespace bk::e2e
