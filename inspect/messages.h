// What inspect-page says, in UTF-8 as people read it. %1, %2, ... stand for
// the values filled in by FillPlaces().
#pragma once

#include <vector>

#include "text/command_line.h"

namespace bk::inspect {

// The exit statuses, and what the help says of each.
enum Status : int {
  kExitTitle = 0,
  kExitNoTitle = 1,
  kExitUsage = 2,
  kExitDataFile = 3,
  kExitPageUnreadable = 4,
};
inline const std::vector<ExitStatusMeaning> kExitStatuses = {
    {kExitTitle, "ページに書名がある"},
    {kExitNoTitle, "書名がない（プラグインはこの本の行を書きません）"},
    {kExitUsage, "使い方の誤り"},
    {kExitDataFile, "辞書か設定のファイルが読めない"},
    {kExitPageUnreadable, "ページが読めない"},
};
inline constexpr char kExitStatusHeading[] = "終了コード: ";

// The help: %1 is the cover image prefix of the build, %2 the list of exit
// statuses.
inline constexpr char kUsage[] =
    "使い方: inspect-page [--raw] [--utf8] [--prefix アドレス] [--isbn コード] ページ [作業フォルダー]\n"
    "保存した商品ページを、プラグインが本 1 冊ごとに行う手順にかけ、記録の各項目と、\n"
    "プラグインが result.txt に書く行を表示します。\n"
    "  ページ             保存した商品ページ（サイトが送るとおりの Shift_JIS のファイル）\n"
    "  作業フォルダー     AuthDB.dat・PubDB.dat・LabelsDB.dat・pelto.dat のあるフォルダー\n"
    "                     （省くとページのあるフォルダー）\n"
    "  --raw              result.txt に書く行だけを Shift_JIS（コードページ 932）で、\n"
    "                     CR LF を付けて書きます\n"
    "  --prefix アドレス  表紙画像のアドレスの前に付く部分\n"
    "                     （省くと %1）\n"
    "  --isbn コード      調べたコード（出版社の辞書 PubDB.dat を引くのに使います）\n"
    "  --utf8             ファイルやパイプへ UTF-8 で書きます（省くと Shift_JIS で、\n"
    "                     type・find・findstr やメモ帳でそのまま読めます）\n"
    "  --help             この説明を表示します\n"
    "エクスプローラーでページのファイルをこのプログラムのアイコンにドロップしても調べられます。\n"
    "表の「列」は result.txt の何列目か（表計算ソフトで開いたときの、1 から数えた列）です。\n"
    "%2";

// What goes to standard error: a warning, or why nothing more is shown.
inline constexpr char kTold[] = "inspect-page: %1\n";
inline constexpr char kUsageMistake[] = "inspect-page: %1（使い方は inspect-page --help で表示されます）\n";
inline constexpr char kNeedsValue[] = "%1 の後ろに値を書いてください。";
inline constexpr char kUnknownOption[] = "「%1」という指定はありません。";
inline constexpr char kTooMany[] = "ページと作業フォルダーは一つずつ指定します。「%1」は余分です。";
inline constexpr char kNoPage[] = "調べる商品ページのファイルを指定してください。";
inline constexpr char kNoWorkDir[] = "作業フォルダー「%1」がありません。";
inline constexpr char kPageIsFolder[] = "「%1」はフォルダーです。保存した商品ページのファイルを指定してください。";
inline constexpr char kPageMissing[] = "ページ「%1」がありません。";
inline constexpr char kPageUnreadable[] = "ページ「%1」が読めません（%2）。";
inline constexpr char kNoFile[] = "ファイルがありません";
inline constexpr char kNoPermission[] = "開く権限がありません";
inline constexpr char kDataUnreadable[] = "「%1」が読めません（%2）。ファイルが開けるか確かめてください。";
// Why a page may not be read as the plug-in reads it (%2 of kEncodingWarning);
// %1: the charset the page declares.
inline constexpr char kUtf8Page[] = "UTF-8 のテキストです（ブラウザーがこの形で保存することがあります）";
inline constexpr char kDeclaredCharset[] = "charset=%1 と宣言しています";
inline constexpr char kEncodingWarning[] =
    "注意: 「%1」は%2。プラグインはページを Shift_JIS（コードページ 932）としてしか読まないので、"
    "以下はプラグインがこのページから読み取るとおりの結果です。";
inline constexpr char kNoTitle[] = "このページには書名がないので、プラグインはこの本の行を書きません。\n";
inline constexpr char kResultLine[] = "結果の行:\n%1\n";
inline constexpr char kRunLogWord[] = "booklookup-log.txt での扱い: %1\n";

}  // namespace bk::inspect
