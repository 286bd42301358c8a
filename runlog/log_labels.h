// The words of the run log's rows and headings, in UTF-8 (the file holds
// them in code page 932): the writer puts them in, the reader finds its way
// by them.
#pragma once

#include <string_view>

namespace bk::log_labels {

inline constexpr char kTitleRow[] = "booklookup 検索ログ";
inline constexpr char kVersion[] = "バージョン";
inline constexpr char kDate[] = "日時";
inline constexpr char kInputLines[] = "入力の行数";
inline constexpr char kResultLines[] = "結果の行数";
inline constexpr char kResultFile[] = "結果ファイル";
inline constexpr char kEnding[] = "終わり方";
inline constexpr std::string_view kCodeHeadings[] = {"番号", "入力", "コード", "結果", "詳細", "保存したページ"};
inline constexpr std::string_view kNameHeadings[] = {"読みのない名前", "キーの形", "AuthDB.dat の行の書き出し"};

}  // namespace bk::log_labels
