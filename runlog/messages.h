// The sentences of the run log and of its reader, as people read them:
// UTF-8, with %1, %2, ... for the values filled in by FillPlaces(). The log
// file is code page 932, so each is used as AnsiText<kName>() (or
// AnsiTexts<kNames>() for a list), converted the first time it is needed;
// the places are filled in the converted text. The words of the log's rows
// and headings are in log_labels.h.
#pragma once

#include <string_view>

namespace bk::log_messages {

// The outcome of a code, in the order of Outcome.
inline constexpr std::string_view kOutcomeWords[] = {"取得", "対象外", "ページなし", "書名なし", "メモリ不足", "未検索"};

// What became of a code
inline constexpr std::string_view kEmptyLine = "空の行です。";
inline constexpr std::string_view kNotAccepted =
    "kuraloq が ISBN として受け付けませんでした。一覧のこの行に書き間違いがないか確かめてください。";
inline constexpr std::string_view kNoPage =
    "書店のサイトからこの本のページが届きませんでした。ISBN が正しいか、書店のサイトにこの本があるかを確かめてください。";
inline constexpr std::string_view kNoTitle =
    "ページに書名が見つかりませんでした。書店にこの本がないか、書店のページの作りが変わったと考えられます。";
inline constexpr std::string_view kOutOfMemory =
    "ページが大きすぎてメモリに収まらなかったため、この本を飛ばしました。"
    "ほかのプログラムを閉じてから、この本だけをもう一度検索してください。";
inline constexpr std::string_view kStoppedInPage =
    "ページを読んでいる途中で中止ボタンが押されたため、この本は取り込まれていません。もう一度検索してください。";
inline constexpr std::string_view kFailedAt =
    "この本の検索中にエラーが起きたため、検索を中止しました。ログの「終わり方」の行を読んでください。";
inline constexpr std::string_view kNotImported = "（検索がエラーで中止されたため、取り込まれていません）";

// What became of the page of a code that gave no book; %1: the kept page's
// path, or the system's reason it could not be kept.
inline constexpr std::string_view kKept = "保存したページ %1 をブラウザーか inspect-page.exe で確かめられます。";
inline constexpr std::string_view kOverLimit =
    "ページは保存していません（保存するのは 1 回の検索で 20 ページ、64 MB までです）。"
    "この本だけを検索し直すと保存されます。";
inline constexpr std::string_view kNoName =
    "ページは保存していません（kuraloq の答えたコードがファイル名に使えない形でした）。";
inline constexpr std::string_view kNameTaken =
    "ページは保存していません（booklookup-pages フォルダーに同じ名前のファイルがすでにあり、前回の検索のログにない"
    "ファイルなので、上書きしませんでした。要らないファイルなら消してください）。";
inline constexpr std::string_view kNotSaved = "ページを保存できませんでした。";
inline constexpr std::string_view kNotSavedBecause = "ページを保存できませんでした（%1）。";

// Why a code was not looked up, by how the run ended
inline constexpr std::string_view kAfterStop =
    "中止ボタンで検索をやめたため、検索していません。この本をもう一度検索してください。";
inline constexpr std::string_view kAfterNoConnection =
    "インターネットに接続されていなかったため、検索していません。接続を確かめてから、この本をもう一度検索してください。";
inline constexpr std::string_view kAfterFailure =
    "エラーで検索を中止したため、検索していません。ログの「終わり方」の行を読み、直してからもう一度検索してください。";

// How the run ended, when no message ended it
inline constexpr std::string_view kAllLookedUp = "一覧のすべての行を検索しました。";
inline constexpr std::string_view kStopped = "中止ボタンで検索をやめました。";

// What the reader could not read. %1: a line number, or the log's format
// number ("?" when it has none), or a count of lines.
inline constexpr std::string_view kNotALog =
    "このファイルは booklookup の検索ログではありません（1 行目が「booklookup 検索ログ」ではありません）。";
inline constexpr std::string_view kOtherFormat =
    "このログの形式は %1 で、このプログラムが読める形式 1 と違います。読めたところだけを表示します。"
    "新しい版のプログラムを使ってください。";
inline constexpr std::string_view kRowCut =
    "%1行目は列が足りません（行が途中で切れています）。読めたところだけを表示します。";
inline constexpr std::string_view kRowShort = "%1行目は列が足りません。足りない列は空として読みました。";
inline constexpr std::string_view kUnknownRow = "%1行目は読めない行なので、飛ばしました。";
inline constexpr std::string_view kMoreProblems = "このほかにも、読めない行か列の足りない行が %1 行あります。";
inline constexpr std::string_view kCodesMissing =
    "ログが途中で終わっていて、コードの一覧がありません。検索の途中でファイルの書き込みが止まったと考えられます。"
    "もう一度検索してください。";
inline constexpr std::string_view kCodeHeadingsMissing =
    "コードの一覧の見出しの行（「番号」で始まる行）がないので、コードの一覧を読めません。"
    "ログを書き直したときに消えたと考えられます。もう一度検索してください。";
inline constexpr std::string_view kNamesMissing =
    "ログが途中で終わっていて、読みのない名前の一覧がありません。検索の途中でファイルの書き込みが止まったと考えられます。";

}  // namespace bk::log_messages
