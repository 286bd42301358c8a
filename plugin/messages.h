// The texts the plug-in shows, as people read them: UTF-8, with %1, %2, ...
// for the values filled in by FillPlaces(). The plug-in works in code page
// 932 like its host, so each text is used as AnsiText<kName>(), converted
// the first time it is shown (the DLL converts nothing while it is loaded).
// '%' and the digits are never the second byte of a code page 932 character,
// so the places are filled in the converted text.
#pragma once

#include <string_view>

namespace bk::plugin_text {

// funcGetInfo's description; %1: the bookstore site's domain.
inline constexpr std::string_view kDescription = "ISBN検索 %1";

// The run's dialogs: their caption (the dialog template holds it in UTF-16)
// and two of their messages.
inline constexpr std::string_view kDialogCaption = "ISBN検索";
inline constexpr std::string_view kNoCodes = "検索するISBNを取得できませんでした";
inline constexpr std::string_view kNotConnected = "インターネットに接続されていません";

// The binding of the host's services; %1: the path of the host's executable.
inline constexpr std::string_view kHostMissing = "%1がありません。";
inline constexpr std::string_view kServiceMissing =
    "関数がありません。Kuraloq、または、プラグインのバージョンが古い可能性があります。";

// An error that ends the run. %1: the file, or the book's input line.
inline constexpr std::string_view kUnreadableFile =
    "ファイル「%1」を読み込めなかったため、検索を中止しました。ほかのプログラムがこのファイルを使っていないか、"
    "読み取りの権限があるかを確かめてから、もう一度検索してください。";
inline constexpr std::string_view kUnwritableResult =
    "検索結果をファイル「%1」に書き込めなかったため、検索を中止しました。保存先のフォルダーがあるか、"
    "書き込みの権限とディスクの空きがあるかを確かめてから、もう一度検索してください。";
inline constexpr std::string_view kOutOfMemory =
    "メモリが足りなくなったため、検索を中止しました。ほかのプログラムを閉じるか、一度に検索するISBNの数を減らしてから、"
    "もう一度検索してください。";
inline constexpr std::string_view kOutOfMemoryInBook =
    "ISBN %1 の検索中にメモリが足りなくなったため、検索を中止しました。ほかのプログラムを閉じるか、"
    "辞書ファイル（AuthDB.dat、PubDB.dat、LabelsDB.dat）が大きすぎないかを確かめてから、もう一度検索してください。";
inline constexpr std::string_view kUnexpected =
    "予期しないエラーが起きたため、検索を中止しました。もう一度検索してください。"
    "同じことが続くときは、このメッセージをプラグインの作者に知らせてください。";
inline constexpr std::string_view kUnexpectedInBook =
    "ISBN %1 の検索中に予期しないエラーが起きたため、検索を中止しました。もう一度検索してください。"
    "同じことが続くときは、このメッセージをプラグインの作者に知らせてください。";
// %1: one of the messages above; %2: the system's own text.
inline constexpr std::string_view kWithDetail = "%1（%2）";

// The wait window: its caption, font, label and Stop button.
inline constexpr std::string_view kWaitCaption = "検索中";
inline constexpr std::string_view kWaitFont = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kWaitLabel = "しばらくお待ちください";
inline constexpr std::string_view kStopButton = "中止(&X)";

}  // namespace bk::plugin_text
