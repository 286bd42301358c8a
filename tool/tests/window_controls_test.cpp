#include <gtest/gtest.h>

#include <map>

#include "tool/window_controls.h"

namespace bk::tool {
namespace {

// Every id of the enum has exactly one row, whatever order the enum lists
// the ids in; each tab has controls.
TEST(ControlTabs, EveryControlOnce) {
  std::map<int, int> rows;
  for (const ControlTab& row : kControlTabs) ++rows[row.id];
  for (int id = control::kFolderLabel; id < control::kEnd; ++id) EXPECT_EQ(rows[id], 1) << "control " << id;
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(control::kEnd - control::kFolderLabel));
  std::map<int, int> per_tab;
  for (const ControlTab& row : kControlTabs) ++per_tab[row.tab];
  const int tabs[] = {kEveryTab, kLastLookupTab, kDataFilesTab, kPageTab};
  for (int tab : tabs) EXPECT_GT(per_tab[tab], 0) << "tab " << tab;
  EXPECT_EQ(per_tab.size(), 4u);
}

// A few controls by name, as the window's users see them on their tabs; an
// id that is no control (a list's header) belongs to every tab.
TEST(ControlTabs, TabOf) {
  const struct {
    int id;
    int tab;
  } cases[] = {
      {control::kFolderBox, kEveryTab},       {control::kMessage, kEveryTab},
      {control::kLogHeader, kLastLookupTab},  {control::kAddResult, kLastLookupTab},
      {control::kFilesSummary, kDataFilesTab}, {control::kAnswer, kDataFilesTab},
      {control::kPageLabel, kPageTab},        {control::kResultLine, kPageTab},
      {0, kEveryTab},                         {control::kEnd, kEveryTab},
  };
  for (const auto& c : cases) EXPECT_EQ(TabOf(c.id), c.tab) << "control " << c.id;
}

}  // namespace
}  // namespace bk::tool
