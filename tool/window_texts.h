// The words of booklookup-tool's window, as people read them: UTF-8, with
// %1, %2, ... for the values filled in (bk::FillPlaces), turned into the
// window's UTF-16 where they are shown. "\n" breaks a line; "&" marks the
// letter that works with Alt.
#pragma once

#include <string_view>

#include "tool/window_controls.h"

namespace bk::tool::texts {

inline constexpr std::string_view kTitle = "booklookup 確認ツール";
inline constexpr std::string_view kWindowNotMade = "窓を作れませんでした。";
// The caption of the message told when an action could not finish.
inline constexpr std::string_view kProgramName = "booklookup-tool";
inline constexpr std::string_view kOutOfMemory = "メモリが足りないため、この操作を最後まで続けられませんでした。ほかのプログラムを閉じるか、大きすぎるファイルがないか確かめてから、もう一度やってみてください。";
inline constexpr std::string_view kTooLarge = "ファイルが大きすぎるため、この操作を最後まで続けられませんでした。";
inline constexpr std::string_view kUnexpected = "思いがけないエラーのため、この操作を最後まで続けられませんでした。もう一度やってみてください。";

// Above the tabs
inline constexpr std::string_view kFolderLabel = "作業フォルダー(&F):";
inline constexpr std::string_view kSettingsLabel = "Setting.ini（省略可）(&T):";
inline constexpr std::string_view kTabNames[] = {"前回の検索", "データファイル", "ページ"};
inline constexpr std::string_view kNoFolderYet = "作業フォルダーを選んでください（「参照」を押すか、フォルダーをこの窓に落とします）。";
inline constexpr std::string_view kFolderNotOpened = "作業フォルダー「%1」を開けません。%2";
inline constexpr std::string_view kNotAFolder = "「%1」はフォルダーではありません。作業フォルダーを選んでください。";
inline constexpr std::string_view kFolderNotSjis = "作業フォルダー「%1」の名前に Shift_JIS で書けない文字があり、プラグインはこのフォルダーを使えません。名前を変えてください。";

struct ControlText {
  int id;
  std::string_view text;
};
inline constexpr ControlText kButtons[] = {
    {control::kBrowseFolder, "参照(&B)..."},
    {control::kLoadFolder, "読み込む(&L)"},
    {control::kBrowseSettings, "参照(&E)..."},
    {control::kAddReading, "AuthDB.dat に追加(&A)"},
    {control::kRecheck, "もう一度調べる(&R)"},
    {control::kOpenNotepad, "メモ帳で開く(&N)"},
    {control::kAsk, "引く(&Q)"},
    {control::kBrowsePage, "開く(&O)..."},
    {control::kShowPage, "表示(&S)"},
};

// A list's column: its title and its width in average character widths.
struct ColumnText {
  std::string_view title;
  int width;
};

// 前回の検索
inline constexpr ColumnText kLogColumns[] = {{"番号", 6}, {"コード", 16}, {"結果", 12}, {"詳細", 80}};
inline constexpr ColumnText kNamesColumns[] = {{"読みのない名前", 20}, {"キーの形", 20}};
inline constexpr std::string_view kReadingLabel = "読み(&Y):";
inline constexpr std::string_view kNoLog = "この作業フォルダーでは、まだ検索していません（booklookup-log.txt がありません）。kuraloq でこのプラグインを使って検索すると、ここに結果が出ます。";
inline constexpr std::string_view kLogTooLarge = "booklookup-log.txt が大きすぎて、メモリが足りず表示できません。メモ帳で開いて読むか、もう一度検索してログを作り直してください。";
inline constexpr std::string_view kLogUnreadable = "booklookup-log.txt を読めません。%1";
// The log's header; each problem reading the log follows on a line of its own.
inline constexpr std::string_view kLogHeader = "日時: %1　入力の行数: %2　結果の行数: %3\n終わり方: %4";
inline constexpr std::string_view kPickName = "読みのない名前を選ぶと、ここにキーの形が出ます。";
inline constexpr std::string_view kNameKey = "名前: %1\nキーの形: %2\nAuthDB.dat に足す行: %3（読み）||";
inline constexpr std::string_view kPageNotKept = "この行のページは保存されていません。";

// 前回の検索: adding a reading. The message after adding is one of the three
// outcomes followed by what became of the file before.
inline constexpr std::string_view kPickNameToRead = "読みを足す名前を、左の一覧で選んでください。";
inline constexpr std::string_view kReadingNotSjis = "読みに Shift_JIS（コードページ 932）で書けない文字があります。その文字を書き換えてください。";
inline constexpr std::string_view kAddedTakesEffect = "AuthDB.dat に「%1」を足しました。次の検索では、この名前に読み「%2」が記録されます。";
inline constexpr std::string_view kAddedStoresOther = "AuthDB.dat に「%1」を足しましたが、次の検索でもこの名前は名前「%2」、読み「%3」と記録されます。「データファイル」のタブで AuthDB.dat の行を確かめてください。";
inline constexpr std::string_view kAddedUnchecked = "AuthDB.dat に「%1」を足しました。ただ、足した後のファイルを読み直せなかったので、次の検索で使われるかは確かめられませんでした。";
inline constexpr std::string_view kBackupKept = "この画面で足す前のファイルは %1 に控えてあります。";
inline constexpr std::string_view kFileCreated = "AuthDB.dat がなかったので、新しく作りました。";

// データファイル
inline constexpr ColumnText kFindingsColumns[] = {{"ファイル", 14}, {"行", 6}, {"種類", 6}, {"内容", 120}};
inline constexpr std::string_view kQuestionKinds[] = {"名前（--author）", "出版社とレーベル（--label）", "コード（--publisher）"};
inline constexpr std::string_view kPickFinding = "一覧の行を選ぶと、ファイルのその行と前後の行がここに出ます。";
inline constexpr std::string_view kWholeFileFinding = "%1 のファイル全体についての項目です。\n\n%2 %3";
inline constexpr std::string_view kFileUnreadable = "%1 を読めません。%2";
// Above the neighbouring lines: the finding's kind, line and whole message.
inline constexpr std::string_view kFindingOnLine = "%1 %2行目: %3";
inline constexpr std::string_view kFindingOnLineWithoutKind = "%1行目: %2";
// A line of the file, numbered; the finding's own line is marked.
inline constexpr std::string_view kFindingsLine = "→ %1: %2";
inline constexpr std::string_view kNeighbourLine = "　 %1: %2";
inline constexpr std::string_view kPickLineForNotepad = "メモ帳で開くファイルの行を一覧で選んでください。";
inline constexpr std::string_view kNotepadFailed = "メモ帳を起動できませんでした。%1";

// ページ
inline constexpr std::string_view kPageLabel = "ページ(&P):";
inline constexpr std::string_view kIsbnLabel = "ISBN(&I):";
inline constexpr std::string_view kResultLabel = "結果の行（result.txt に書かれる行）:";
inline constexpr ColumnText kFieldsColumns[] = {{"番号", 7}, {"項目", 38}, {"列", 5}, {"値", 80}};
// A field's Japanese word with its record name.
inline constexpr std::string_view kFieldName = "%1（%2）";
inline constexpr std::string_view kPickPage = "保存したページを「開く」で選ぶか、この窓に落としてください。";
inline constexpr std::string_view kPageNotOpened = "ページ「%1」を開けません。%2";
inline constexpr std::string_view kPageIsFolder = "「%1」はフォルダーです。保存したページのファイルを選んでください。";
inline constexpr std::string_view kPageUnreadable = "ページ「%1」を読めません。%2";
inline constexpr std::string_view kEncodingDoubt = "注意: このページは %1。プラグインはページを Shift_JIS（コードページ 932）としてだけ読みます。下はプラグインがこのページから読み取るものです。";
inline constexpr std::string_view kDataUnreadable = "辞書か pelto.dat を読めません: %1";
inline constexpr std::string_view kNoTitle = "このページには書名がないので、プラグインは結果の行を書きません（ログの「書名なし」）。";

// The file and folder dialogs
struct FileKind {
  std::string_view name;
  std::string_view patterns;
};
inline constexpr std::string_view kPickFolderTitle = "kuraloq がプラグインに渡す作業フォルダーを選んでください。";
inline constexpr std::string_view kPickSettingsTitle = "kuraloq の Setting.ini";
inline constexpr FileKind kSettingsFiles[] = {{"Setting.ini", "Setting.ini"}};
inline constexpr std::string_view kPickPageTitle = "保存したページ";
inline constexpr FileKind kPageFiles[] = {{"ページ (*.html;*.htm)", "*.html;*.htm"}, {"すべてのファイル", "*.*"}};
inline constexpr std::string_view kListFileName = "一覧.txt";
inline constexpr FileKind kListFiles[] = {{"テキスト ファイル (*.txt)", "*.txt"}};
inline constexpr std::string_view kListSaved = "一覧を「%1」に保存しました。";
inline constexpr std::string_view kListNotSaved = "一覧を保存できませんでした。%1";

}  // namespace bk::tool::texts
