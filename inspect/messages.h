// What inspect-page says, in UTF-8 as people read it. %s stands for the
// value filled in.
#pragma once

namespace bk::inspect {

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
    "                     （省くと %s）\n"
    "  --isbn コード      調べたコード（出版社の辞書 PubDB.dat を引くのに使います）\n"
    "  --utf8             ファイルやパイプへ UTF-8 で書きます（省くと Shift_JIS で、\n"
    "                     type・find・findstr やメモ帳でそのまま読めます）\n"
    "  --help             この説明を表示します\n"
    "エクスプローラーでページのファイルをこのプログラムのアイコンにドロップしても調べられます。\n"
    "表の「列」は result.txt の何列目か（表計算ソフトで開いたときの、1 から数えた列）です。\n"
    "終了コード: 0 ページに書名がある、1 書名がない（プラグインはこの本の行を書きません）、\n"
    "2 使い方の誤り、3 辞書か設定のファイルが読めない、4 ページが読めない\n";

inline constexpr char kSeeHelp[] = "（使い方は inspect-page --help で表示されます）";
inline constexpr char kNeedsValue[] = "%s の後ろに値を書いてください。";
inline constexpr char kUnknownOption[] = "「%s」という指定はありません。";
inline constexpr char kTooMany[] = "ページと作業フォルダーは一つずつ指定します。「%s」は余分です。";
inline constexpr char kNoPage[] = "調べる商品ページのファイルを指定してください。";
inline constexpr char kNoWorkDir[] = "作業フォルダー「%s」がありません。";
inline constexpr char kPageIsFolder[] = "「%s」はフォルダーです。保存した商品ページのファイルを指定してください。";
inline constexpr char kPageMissing[] = "ページ「%s」がありません。";
inline constexpr char kPageUnreadable[] = "ページ「%s」が読めません（%s）。";
inline constexpr char kDataUnreadable[] = "「%s」が読めません（%s）。ファイルが開けるか確かめてください。";
inline constexpr char kEncodingWarning[] =
    "注意: 「%s」は%s。プラグインはページを Shift_JIS（コードページ 932）としてしか読まないので、"
    "以下はプラグインがこのページから読み取るとおりの結果です。";
inline constexpr char kNoTitle[] = "このページには書名がないので、プラグインはこの本の行を書きません。\n";
inline constexpr char kResultLine[] = "結果の行:\n";
inline constexpr char kRunLogWord[] = "booklookup-log.txt での扱い: ";

}  // namespace bk::inspect
