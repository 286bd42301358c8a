// The controls of booklookup-tool's window, by the ids a test finds them
// with (GetDlgItem), and the tab each one belongs to.
#pragma once

namespace bk::tool {

namespace control {
enum : int {
  kFolderLabel = 100,
  kFolderBox,
  kBrowseFolder,
  kLoadFolder,
  kSettingsLabel,
  kSettingsBox,
  kBrowseSettings,
  kMessage,  // the window's one line for what went wrong
  kTabs,
  // 前回の検索
  kLogHeader,
  kLogList,
  kNamesList,
  kKeyForm,
  kReadingLabel,
  kReadingBox,
  kAddReading,
  kAddResult,
  // データファイル
  kFilesSummary,
  kFindingsList,
  kNeighbours,
  kRecheck,
  kOpenNotepad,
  kQuestionKind,
  kQuestionBox,
  kQuestionBox2,
  kAsk,
  kAnswer,
  // ページ
  kPageLabel,
  kPageBox,
  kBrowsePage,
  kIsbnLabel,
  kIsbnBox,
  kShowPage,
  kPageWarnings,
  kFieldsList,
  kResultLabel,
  kResultLine,
  kEnd,  // one past the last id: not a control
};
}  // namespace control

enum Tab : int { kLastLookupTab = 0, kDataFilesTab = 1, kPageTab = 2 };

// The tab of the controls above the tabs, which every tab shows.
inline constexpr int kEveryTab = -1;

struct ControlTab {
  int id;
  int tab;
};

// Every control once, with its tab: what a tab shows is looked up here, never
// worked out from where an id stands in the list of ids.
inline constexpr ControlTab kControlTabs[] = {
    {control::kFolderLabel, kEveryTab},      {control::kFolderBox, kEveryTab},
    {control::kBrowseFolder, kEveryTab},     {control::kLoadFolder, kEveryTab},
    {control::kSettingsLabel, kEveryTab},    {control::kSettingsBox, kEveryTab},
    {control::kBrowseSettings, kEveryTab},   {control::kMessage, kEveryTab},
    {control::kTabs, kEveryTab},
    {control::kLogHeader, kLastLookupTab},   {control::kLogList, kLastLookupTab},
    {control::kNamesList, kLastLookupTab},   {control::kKeyForm, kLastLookupTab},
    {control::kReadingLabel, kLastLookupTab}, {control::kReadingBox, kLastLookupTab},
    {control::kAddReading, kLastLookupTab},  {control::kAddResult, kLastLookupTab},
    {control::kFilesSummary, kDataFilesTab}, {control::kFindingsList, kDataFilesTab},
    {control::kNeighbours, kDataFilesTab},   {control::kRecheck, kDataFilesTab},
    {control::kOpenNotepad, kDataFilesTab},  {control::kQuestionKind, kDataFilesTab},
    {control::kQuestionBox, kDataFilesTab},  {control::kQuestionBox2, kDataFilesTab},
    {control::kAsk, kDataFilesTab},          {control::kAnswer, kDataFilesTab},
    {control::kPageLabel, kPageTab},         {control::kPageBox, kPageTab},
    {control::kBrowsePage, kPageTab},        {control::kIsbnLabel, kPageTab},
    {control::kIsbnBox, kPageTab},           {control::kShowPage, kPageTab},
    {control::kPageWarnings, kPageTab},      {control::kFieldsList, kPageTab},
    {control::kResultLabel, kPageTab},       {control::kResultLine, kPageTab},
};

// The tab of the control with that id; kEveryTab also for an id that is no
// control of the window (a list's header, say), which no tab hides.
int TabOf(int id);

}  // namespace bk::tool
