#include "runlog/notes.h"

#include "runlog/unread_names.h"
#include "text/utf8.h"

// The texts are written here in UTF-8 and turned into code page 932 where
// they are used.
namespace bk {
namespace {

constexpr const char* kWords[] = {"取得", "対象外", "ページなし", "書名なし", "メモリ不足", "未検索"};

constexpr char kEmptyLine[] = "空の行です。";
constexpr char kNotAccepted[] =
    "kuraloq が ISBN として受け付けませんでした。一覧のこの行に書き間違いがないか確かめてください。";
constexpr char kNoPage[] =
    "書店のサイトからこの本のページが届きませんでした。ISBN が正しいか、書店のサイトにこの本があるかを確かめてください。";
constexpr char kNoTitle[] =
    "ページに書名が見つかりませんでした。書店にこの本がないか、書店のページの作りが変わったと考えられます。";
constexpr char kOutOfMemory[] =
    "ページが大きすぎてメモリに収まらなかったため、この本を飛ばしました。"
    "ほかのプログラムを閉じてから、この本だけをもう一度検索してください。";
constexpr char kKeptBefore[] = "保存したページ ";
constexpr char kKeptAfter[] = " をブラウザーか inspect-page.exe で確かめられます。";
constexpr char kOverLimit[] =
    "ページは保存していません（保存するのは 1 回の検索で 20 ページ、64 MB までです）。"
    "この本だけを検索し直すと保存されます。";
constexpr char kNoName[] = "ページは保存していません（kuraloq の答えたコードがファイル名に使えない形でした）。";
constexpr char kNameTaken[] =
    "ページは保存していません（booklookup-pages フォルダーに同じ名前のファイルがすでにあり、前回の検索のログにない"
    "ファイルなので、上書きしませんでした。要らないファイルなら消してください）。";
constexpr char kNotSaved[] = "ページを保存できませんでした";
constexpr char kStoppedInPage[] =
    "ページを読んでいる途中で中止ボタンが押されたため、この本は取り込まれていません。もう一度検索してください。";
constexpr char kFailedAt[] =
    "この本の検索中にエラーが起きたため、検索を中止しました。ログの「終わり方」の行を読んでください。";
constexpr char kNotImported[] = "（検索がエラーで中止されたため、取り込まれていません）";
constexpr char kAfterStop[] = "中止ボタンで検索をやめたため、検索していません。この本をもう一度検索してください。";
constexpr char kAfterNoConnection[] =
    "インターネットに接続されていなかったため、検索していません。接続を確かめてから、この本をもう一度検索してください。";
constexpr char kAfterFailure[] =
    "エラーで検索を中止したため、検索していません。ログの「終わり方」の行を読み、直してからもう一度検索してください。";
constexpr char kAllLookedUp[] = "一覧のすべての行を検索しました。";
constexpr char kStopped[] = "中止ボタンで検索をやめました。";

std::string Ansi(std::string_view utf8) { return Utf8ToAnsi(utf8); }

std::string KeptSentence(const KeptPage& kept) {
  switch (kept.status) {
    case KeptPage::Status::kKept:
      return Ansi(kKeptBefore) + kept.path + Ansi(kKeptAfter);
    case KeptPage::Status::kOverLimit:
      return Ansi(kOverLimit);
    case KeptPage::Status::kNoName:
      return Ansi(kNoName);
    case KeptPage::Status::kNameTaken:
      return Ansi(kNameTaken);
    case KeptPage::Status::kFailed:
      break;
  }
  return Ansi(kNotSaved) + (kept.reason.empty() ? "" : Ansi("（") + kept.reason + Ansi("）")) + Ansi("。");
}

void NotePageWithoutBook(CodeEntry& entry, Outcome outcome, std::string_view sentence, const KeptPage& kept) {
  entry.outcome = outcome;
  entry.detail = Ansi(sentence) + KeptSentence(kept);
  entry.kept_page = kept.path;
}

}  // namespace

std::string OutcomeWord(Outcome outcome) { return Ansi(kWords[static_cast<int>(outcome)]); }

RunLog StartRunLog(std::string_view version, const platform::LocalTime& started, std::string_view result_path,
                   const std::vector<std::string>& lines) {
  RunLog log;
  log.version = version;
  log.started = started;
  log.result_path = result_path;
  log.codes.reserve(lines.size());
  for (const std::string& line : lines) log.codes.push_back({line, "", Outcome::kNotLookedUp, "", ""});
  return log;
}

void NoteBook(RunLog& log, CodeEntry& entry, const TBase& book, const PageAuthorNames& page_names) {
  entry.outcome = Outcome::kBook;
  entry.detail = book[field::Title];
  AddUnreadNames(book, page_names, log.unread_names);
}

void NoteNotAccepted(CodeEntry& entry) {
  entry.outcome = Outcome::kNotAccepted;
  entry.detail = Ansi(entry.input.empty() ? kEmptyLine : kNotAccepted);
}

void NoteNoPage(CodeEntry& entry) {
  entry.outcome = Outcome::kNoPage;
  entry.detail = Ansi(kNoPage);
}

void NoteNoTitle(CodeEntry& entry, const KeptPage& kept) {
  NotePageWithoutBook(entry, Outcome::kNoTitle, kNoTitle, kept);
}

void NoteOutOfMemory(CodeEntry& entry, const KeptPage& kept) {
  NotePageWithoutBook(entry, Outcome::kOutOfMemory, kOutOfMemory, kept);
}

void NoteStoppedInPage(CodeEntry& entry) {
  entry.outcome = Outcome::kNotLookedUp;
  entry.detail = Ansi(kStoppedInPage);
}

void NoteFailedAt(CodeEntry& entry) {
  entry.outcome = Outcome::kNotLookedUp;
  entry.detail = Ansi(kFailedAt);
}

void EndRunLog(RunLog& log, RunEnd how, std::string_view message, int result_lines) {
  static constexpr const char* kNotLookedUpBecause[] = {"", kAfterStop, kAfterNoConnection, kAfterFailure};
  log.result_lines = result_lines;
  log.ending = how == RunEnd::kAllLookedUp ? Ansi(kAllLookedUp)
               : how == RunEnd::kStopped   ? Ansi(kStopped)
                                           : std::string(message);
  for (CodeEntry& entry : log.codes) {
    if (entry.outcome == Outcome::kNotLookedUp && entry.detail.empty()) {
      entry.detail = Ansi(kNotLookedUpBecause[static_cast<int>(how)]);
    } else if (entry.outcome == Outcome::kBook && how == RunEnd::kFailed) {
      entry.detail += Ansi(kNotImported);
    }
  }
}

}  // namespace bk
