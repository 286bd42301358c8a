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

// 前回の検索: why a reading is not added (add_reading.cpp, which gives them in
// code page 932). %1: a line number, the backup's file name or the system's
// reason; %2: the system's reason.
inline constexpr std::string_view kCannotAddOtherEncoding = "AuthDB.dat は Shift_JIS（ANSI）ではない文字コードで保存されているので、行を足せません。メモ帳で開き、「名前を付けて保存」で「エンコード」に「ANSI」を選んで保存し直してから、もう一度押してください。";
inline constexpr std::string_view kCannotAddPartlyOtherEncoding = "AuthDB.dat は少なくとも一部が UTF-8 で保存されていて、UTF-8 として読めない部分もある（別の文字コードの行が混ざっているか、文字の途中で切れている）ので、行を足せません。「データファイル」のタブで直し方を確かめて直してから、もう一度押してください。";
inline constexpr std::string_view kCannotAddZeroByte = "AuthDB.dat の途中に 0 のバイトがあり、その後ろに足した行は読まれないので、行を足せません。「データファイル」のタブでその行を確かめて直してください。";
inline constexpr std::string_view kCannotAddCaptured = "AuthDB.dat の %1行目に、この名前に当たる「|キー|」がすでにあり、そちらが先に当たるので、行を足しても使われません。「データファイル」のタブでその行を確かめて直してください。";
inline constexpr std::string_view kCannotAddRenamed = "AuthDB.dat の %1行目で、この名前は別のキーの行の名前として書かれていて、その行の読みが空です。検索はその行のキーで探すので、行を足しても使われません。メモ帳でその行の読みの列（名前の後の「|」と「|」の間）に読みを書いてください。";
inline constexpr std::string_view kCannotAddUnclosed = "AuthDB.dat の %1行目が「||」で終わっていないので、足す行がその行の続きとして読まれ、その行の名前の結果が変わってしまいます。メモ帳でその行の終わりに「||」を足して保存してから、もう一度押してください。";
inline constexpr std::string_view kCannotAddEmptyKeyForm = "この名前はキーの形にすると空になるので、辞書のどの行も当たりません。";
inline constexpr std::string_view kCannotAddEmptyReading = "読みを入力してください。";
inline constexpr std::string_view kCannotAddBrokenColumns = "名前や読みに「|」や改行があると辞書の列が崩れるので、使えません。";
inline constexpr std::string_view kCannotAddNotWhole = "名前や読みに、2 バイトの文字の片方だけのバイトがあります。その後ろの「|」が読めなくなるので、使えません。";
inline constexpr std::string_view kCannotAddUnreadable = "AuthDB.dat を読めません（%1）。";
inline constexpr std::string_view kCannotAddNoBackup = "%1 に控えを作れなかったので、行を足していません（%2）。";
inline constexpr std::string_view kCannotAddNotWritten = "AuthDB.dat に書き込めませんでした（%1）。";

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

// Why a file or folder could not be used, by Windows error code
// (system_reason.cpp); %1: the sentence, %2: the code.
struct SystemReason {
  unsigned long code;
  std::string_view sentence;
};
inline constexpr SystemReason kSystemReasons[] = {
    {2, "ファイルが見つかりません。"},
    {3, "フォルダーが見つかりません。"},
    {5, "アクセスが拒否されました。このファイルやフォルダーを読み書きする権限がありません。"},
    {15, "ドライブが見つかりません。"},
    {19, "ディスクが書き込み禁止になっています。"},
    {21, "ドライブの準備ができていません。"},
    {32, "ほかのプログラムがこのファイルを使っています。そのプログラムを閉じてから、もう一度試してください。"},
    {33, "ほかのプログラムがファイルの一部をロックしています。そのプログラムを閉じてから、もう一度試してください。"},
    {53, "ネットワークのパスが見つかりません。"},
    {80, "同じ名前のファイルがすでにあります。"},
    {112, "ディスクの空き容量が足りません。"},
    {123, "ファイル名やフォルダー名に使えない文字が入っています。"},
    {206, "ファイル名やパスが長すぎます。"},
    {267, "フォルダーの名前が正しくありません。"},
};
inline constexpr std::string_view kOtherSystemError = "エラーが起きました。";
inline constexpr std::string_view kWithWindowsError = "%1（Windows のエラー %2）";

}  // namespace bk::tool::texts
