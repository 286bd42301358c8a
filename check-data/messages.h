// The texts check-data shows, written here as people read them and turned
// into code page 932 once, when the program starts: the report is built in
// code page 932 like the files it quotes. %1, %2, ... stand for the values
// filled in by FillQuoted() or FillWhole(); '%' is never the second byte of a
// character.
#pragma once

#include <string>
#include <vector>

#include "check-data/check_work_dir.h"
#include "text/command_line.h"
#include "text/fill_places.h"
#include "text/utf8.h"

namespace bk::check {

// How findings and files are shown
inline const std::string kProblem = Utf8ToAnsi("問題");
inline const std::string kNote = Utf8ToAnsi("注意");
inline const std::string kLineNumber = Utf8ToAnsi("%1行目");
inline const std::string kFileHeader = Utf8ToAnsi("== %1 ==");
inline const std::string kSummary = Utf8ToAnsi("%1: %2 行、項目 %3、問題 %4 件、注意 %5 件");
inline const std::string kAllClear = Utf8ToAnsi("問題はありません。");
inline const std::string kTotal = Utf8ToAnsi("問題は全部で %1 件です。");
inline const std::string kDictionaryMissing = Utf8ToAnsi("%1: ありません（この辞書は使われません）。");
inline const std::string kUnreadable = Utf8ToAnsi("%1: 読めません（%2）。ファイルが開けるか確かめてください。");
inline const std::string kRunsIntoLine = Utf8ToAnsi("%1行目");
inline const std::string kRunsIntoLines = Utf8ToAnsi("%1行目から%2行目");
inline const std::string kRunsIntoEnd = Utf8ToAnsi("ファイルの終わり");
inline const std::string kEmptyText = Utf8ToAnsi("（空）");
inline const std::string kNone = Utf8ToAnsi("なし");
inline const std::string kNotesNotListed = Utf8ToAnsi("ほかに注意が %1 件あります（知っておくとよいことで、直す必要はありません）。一覧にするには --notes を付けて実行してください。");
inline const std::string kNoDataFilesHere = Utf8ToAnsi("作業フォルダー「%1」には、プラグインが読むファイル（AuthDB.dat、PubDB.dat、LabelsDB.dat、pelto.dat）が一つもありません。kuraloq がプラグインに渡す作業フォルダー（検索のあとに Temp.html ができるフォルダー）を指定してください。");
inline const std::string kCurrentFolder = Utf8ToAnsi("（今のフォルダー）");
inline const std::string kEllipsis = Utf8ToAnsi("…");
inline const std::string kMoreInFile = Utf8ToAnsi("%2行目と同じ種類のものが、ほかに %1 件あります（同じ種類は %3 件まで挙げます）。上に挙げたものを直してから、もう一度調べてください。");
inline const std::string kMoreOnLine = Utf8ToAnsi("（この行には同じものがほかに %1 件あります）");
inline const std::string kOutOfMemoryIn = Utf8ToAnsi("%1: 調べている途中でメモリが足りなくなったため、このファイルは調べられませんでした。ほかのプログラムを閉じてから、もう一度実行してください。");

// Encoding
inline const std::string kLoneLeadByte = Utf8ToAnsi("%1バイト目のバイト %2 は 2 バイト文字の 1 バイト目だけで、文字になっていません（後ろのバイトと組にして読まれます）。この文字を書き直してください。");
inline const std::string kNoCharacter = Utf8ToAnsi("%1バイト目のバイト %2 は Shift_JIS（コードページ 932）の文字ではありません。この文字を書き直してください。");
inline const std::string kZeroHidesLines = Utf8ToAnsi("%1バイト目に 0 のバイトがあります。プラグインはここで読むのをやめるので、この行の残りと後ろの %2 行は使われません。0 のバイトを消してください。");
inline const std::string kZeroByte = Utf8ToAnsi("%1バイト目に 0 のバイトがあります。消してください。");

// A file saved in another encoding
inline const std::string kForeignEncoding = Utf8ToAnsi("このファイルは %1 で保存されています。プラグインは Shift_JIS（コードページ 932）として読むので、%2。メモ帳でこのファイルを開き、「名前を付けて保存」で「エンコード」に「ANSI」を選んで保存し直してください（日本語の Windows では ANSI が Shift_JIS です）。このファイルの初めの行:");
inline const std::string kForeignEncodingInPart = Utf8ToAnsi("このファイルは、少なくとも一部が %1 で保存されています（%3行目から、%1 としては読めないバイトがあります。別の文字コードで書いた行が混ざっているか、ファイルが文字の途中で切れています）。プラグインは Shift_JIS（コードページ 932）として読むので、UTF-8 で書かれた行では%2。このまま保存し直すと、読めない部分の文字が「?」に変わって元に戻せなくなることがあるので、まずこのファイルのコピーを取っておいてください。それからメモ帳でこのファイルを開き、文字化けしている行を書き直してから、「名前を付けて保存」で「エンコード」に「ANSI」を選んで保存してください（日本語の Windows では ANSI が Shift_JIS です）。このファイルの初めの行:");
inline const std::string kUtf8WithMarkName = Utf8ToAnsi("UTF-8（BOM 付き）");
inline const std::string kUtf16Name = Utf8ToAnsi("UTF-16（メモ帳の「UTF-16 LE」「Unicode」など）");
inline const std::string kForeignSummary = Utf8ToAnsi("%1: ANSI（Shift_JIS）で保存し直してから、もう一度調べてください。");
inline const std::string kForeignInPartSummary = Utf8ToAnsi("%1: コピーを取ってから、文字化けしている行を書き直して ANSI（Shift_JIS）で保存し、もう一度調べてください。");
inline const std::string kDictionaryConsequence = Utf8ToAnsi("日本語の名前やキーは一つも当たりません");
inline const std::string kOptionsConsequence = Utf8ToAnsi("日本語のキーワードはシリーズ名に当たりません");
inline const std::string kSettingsConsequence = Utf8ToAnsi("日本語の値は崩れた文字になって記録されます");

// Lines of every dictionary
inline const std::string kNoBar = Utf8ToAnsi("「|」がないので、項目としては読まれません。説明の行ならこのままで構いません。項目なら「%1」の形で書いてください。");
inline const std::string kOneBar = Utf8ToAnsi("「|」が 1 つしかなく、キーの列がないので、項目として読まれません。項目なら「%1」の形で書いてください。");
inline const std::string kTextBeforeBar = Utf8ToAnsi("行が「|」で始まっていません。最初の「|」より前の「%1」は読まれません。「|」より前の文字を消してください。");
inline const std::string kDuplicate = Utf8ToAnsi("%2行目と同じ「|%1|」です。先にある %2行目が当たるので、この行は使われません。どちらか一方にまとめてください。");
inline const std::string kCaptured = Utf8ToAnsi("「|%1|」が %2行目の%3に先に現れ、そちらが当たるので、この行は使われません。%2行目の余分な「|」を消すか、この行を %2行目より上に移してください。");
inline const std::string kPlaceColumn = Utf8ToAnsi("%1列目（%2）");
inline const std::string kPlaceInside = Utf8ToAnsi("%1列目「%2」の途中");
inline const std::string kPlaceBeforeBar = Utf8ToAnsi("行頭の「%1」の途中");

// AuthDB.dat
inline const std::string kAuthorForm = Utf8ToAnsi("|キー|名前|読み|補足|");
inline const std::string kAuthorKeyColumn = Utf8ToAnsi("キーの列");
inline const std::string kAuthorNameColumn = Utf8ToAnsi("名前の列");
inline const std::string kAuthorReadingColumn = Utf8ToAnsi("読みの列");
inline const std::string kAuthorExtraColumn = Utf8ToAnsi("補足の列");
inline const std::string kUnusedColumn = Utf8ToAnsi("使われない列");
inline const std::string kNoClosingBar = Utf8ToAnsi("行の終わりに閉じの「|」がありません。この行のキーが当たると%1まで続けて読まれ、名前や読みに別の行が混ざります。行の終わりに「|」を足してください。");
inline const std::string kNoClosingBarInChar = Utf8ToAnsi("行の終わりに閉じの「|」がありません（最後の文字の 2 バイト目が「|」と同じバイトなので、読み取りはその文字の途中で止まり、文字が壊れます）。行の終わりに「|」を足してください。");
inline const std::string kFewColumns = Utf8ToAnsi("列が %1 つしかありません（キー・名前・読み・補足の 4 つが要ります）。足りない列は空として扱われます。「|」を足して 4 つの列にしてください。");
inline const std::string kEmptyKey = Utf8ToAnsi("キーが空なので、この行はどの名前にも当たりません。キーを書くか、行を消してください。");
inline const std::string kKeyNotInKeyForm = Utf8ToAnsi("キー「%1」はキーの形になっていないので、どの名前にも当たりません。キーを「%2」と書いてください。");
inline const std::string kKeyFormEmpty = Utf8ToAnsi("キー「%1」はキーの形にすると空になるので、どの名前にも当たりません。行を消してください。");
inline const std::string kKeyCaptured = Utf8ToAnsi("キー「%1」は、この行より前の %2行目の%3にも「|%1|」として現れ、そちらが先に当たります。このため「%1」と書かれた名前には名前「%4」が記録され、この行は使われません。この行を %2行目より上に移してください。");
inline const std::string kNameWithoutKey = Utf8ToAnsi("「%1」をキーにした行がありません。「%1」と書かれた名前はこの行の%2に当たり、名前として「%3」が記録されます。この行より上に次の行を足してください: %4");
inline const std::string kSwappedColumns = Utf8ToAnsi("名前の列「%1」と読みの列「%2」が入れ替わっているようです。このままでは名前として「%1」、読みとして「%2」が記録されます。次のように書いてください: %3");
inline const std::string kKeyFormColumn = Utf8ToAnsi("%2の「%1」はキーの形なので、「%1」と書かれた名前はここに当たり、名前として「%3」が記録されます。");

// PubDB.dat
inline const std::string kPublisherForm = Utf8ToAnsi("|出版者記号|出版社名");
inline const std::string kPublisherPrefixColumn = Utf8ToAnsi("出版者記号の列");
inline const std::string kPublisherNameColumn = Utf8ToAnsi("出版社名の列");
inline const std::string kPrefixNotDigits = Utf8ToAnsi("出版者記号「%1」は 2 桁から 6 桁の数字ではないので、どのコードにも当たりません。ISBN の出版者記号をハイフンなしの数字で書いてください（978-4-10-… の本なら「10」）。");
inline const std::string kPublisherHasBar = Utf8ToAnsi("出版社名の部分に「|」があるので、記録される出版社名は「%1」になります（2 つ目の「|」より後ろは行の終わりまで名前です）。余分な「|」を消してください。");
inline const std::string kPrefixShadowed = Utf8ToAnsi("出版者記号「%1」で始まるコードには、先に短い「|%2|」（%3行目の%4）が当たるので、この行は使われません（出版者記号は短いものから順に探します）。%3行目が間違いならそちらを直してください。");

// LabelsDB.dat
inline const std::string kLabelForm = Utf8ToAnsi("|出版社|レーベル|記録するレーベル");
inline const std::string kLabelPublisherColumn = Utf8ToAnsi("出版社の列");
inline const std::string kLabelLabelColumn = Utf8ToAnsi("レーベルの列");
inline const std::string kLabelStoredColumn = Utf8ToAnsi("記録するレーベルの列");
inline const std::string kLabelFewBars = Utf8ToAnsi("「|」が 3 つそろっていないので、この行はどのレーベルにも当たりません。「|出版社|レーベル|記録するレーベル」の形で書いてください。");
inline const std::string kLabelNotInKeyForm = Utf8ToAnsi("レーベル「%1」はキーの形になっていないので、どのページのレーベルにも当たりません。「%2」と書いてください。");
inline const std::string kEmptyStoredLabel = Utf8ToAnsi("記録するレーベルが空なので、この行が当たった本のレーベルは空になります。レーベルを消すつもりでなければ、3 つ目の「|」の後ろに記録するレーベルを書いてください。");
inline const std::string kStoredLabelHasBar = Utf8ToAnsi("記録するレーベルの部分に「|」があるので、記録されるレーベルは「%1」になります（3 つ目の「|」より後ろは行の終わりまでレーベルです）。余分な「|」を消してください。");

// pelto.dat
inline const std::string kOptionsMissing = Utf8ToAnsi("pelto.dat: ありません（タイトルの扱いは 0、レーベルのキーワードなし、カテゴリは入れません）。");
inline const std::string kTitleModeValue = Utf8ToAnsi("VORNA3=（タイトルの扱い）の値は「%1」です。");
inline const std::string kKeywordValue = Utf8ToAnsi("VORNA2=（レーベルのキーワード）の値は「%1」で、シリーズ名の中に「%2」を探します。");
inline const std::string kCategoryValue = Utf8ToAnsi("VORNA1=（カテゴリ）の値は「%1」です。");
inline const std::string kBadTitleMode = Utf8ToAnsi("タイトルの扱い「%1」は 0・1・2 のどれでもないので、0 と同じになります。「VORNA3=0」「VORNA3=1」「VORNA3=2」のどれかにしてください（値の前後に空白を入れないでください）。");
inline const std::string kTitleModeOverridden = Utf8ToAnsi("後ろの %1行目の VORNA3= が優先されるので、この行の値は使われません。");
inline const std::string kTextBeforeKey = Utf8ToAnsi("%1 の前に「%2」があり、それも値に入ります。%1 より前の文字を消してください。");
inline const std::string kEmptyKeyword = Utf8ToAnsi("キーワードが空なので、どのシリーズにも当たりません。キーワードを書くか、行を消してください。");
inline const std::string kBadCategory = Utf8ToAnsi("カテゴリの値「%1」は「1」ではないので、カテゴリは入りません。入れるなら「VORNA1=1」、入れないなら「VORNA1=0」と書いてください。");
inline const std::string kNoOptionKey = Utf8ToAnsi("VORNA1=・VORNA2=・VORNA3= のどれもないので、この行は読まれません（キーは大文字で、「=」まで続けて書きます）。");
inline const std::string kOptionsEffect = Utf8ToAnsi("この設定で: タイトルの扱い %1、レーベルのキーワード %2、カテゴリ %3");
// One keyword in kOptionsEffect's list, which runs them together.
inline const std::string kListedKeyword = Utf8ToAnsi("「%1」");
inline const std::string kCategoryOn = Utf8ToAnsi("入れる");
inline const std::string kCategoryOff = Utf8ToAnsi("入れない");

// Setting.ini
inline const std::string kSettingsNotChecked = Utf8ToAnsi("Setting.ini: 調べていません。プラグインが読むのは kuraloq.exe と同じフォルダーにある Setting.ini です。調べるときは、そのファイルを --settings で指定してください（例: check-data --settings \"C:\\Program Files\\kuraloq\\Setting.ini\" 作業フォルダー）。");
inline const std::string kMisspeltKey = Utf8ToAnsi("[Entry] のキー「%1」はプラグインに読まれません。「%2」のつもりなら、キーを「%2」と書いてください（綴りはこのとおりです）。");
inline const std::string kUnknownKey = Utf8ToAnsi("[Entry] のキー「%1」はプラグインに読まれません（kuraloq のキーならこのままで構いません）。");
inline const std::string kSettingValue = Utf8ToAnsi("%1（%2）: 「%3」");
inline const std::string kSettingDefault = Utf8ToAnsi("%1（%2）: 「%3」（既定値。このキーは書かれていません）");
inline const std::string kPurchaseStateName = Utf8ToAnsi("購入状態");
inline const std::string kTaxModeName = Utf8ToAnsi("税の 2 つの欄");
inline const std::string kReadStateName = Utf8ToAnsi("読書状態");
inline const std::string kSettingsSummary = Utf8ToAnsi("Setting.ini: 3 つのキーのうち %1 つが書かれています。");

// Questions
inline const std::string kAuthorQuestion = Utf8ToAnsi("名前「%1」を AuthDB.dat で引きます。");
inline const std::string kLabelQuestion = Utf8ToAnsi("出版社「%1」のレーベル「%2」を LabelsDB.dat で引きます。");
inline const std::string kPublisherQuestion = Utf8ToAnsi("コード「%1」の出版社を PubDB.dat で引きます。");
inline const std::string kQueryKeyForm = Utf8ToAnsi("キーの形: 「%1」（辞書の中に「%2」を探します）");
inline const std::string kQueryEmptyKeyForm = Utf8ToAnsi("キーの形が空なので、辞書は引かれません。");
inline const std::string kQueryPrefixes = Utf8ToAnsi("探すキー: %1（短いものから順に、最初に見つかったものが当たります）");
inline const std::string kQueryNoPrefix = Utf8ToAnsi("コードが 9 でも 4 でも始まらないので、出版社の辞書は引かれません。");
inline const std::string kQueryFoundAt = Utf8ToAnsi("当たる場所: %1行目の%2");
inline const std::string kQueryNowhere = Utf8ToAnsi("当たる場所: ありません。");
inline const std::string kQueryNoDictionary = Utf8ToAnsi("%1 がないので、辞書は引かれません。");
inline const std::string kQueryStoredAuthor = Utf8ToAnsi("記録される値（1 人目の著者のとき）: 名前「%1」、読み「%2」、補足「%3」");
inline const std::string kQueryStoredLabel = Utf8ToAnsi("記録されるレーベル: 「%1」");
inline const std::string kQueryStoredPublisher = Utf8ToAnsi("記録される出版社: 「%1」");
inline const std::string kQueryNoPublisher = Utf8ToAnsi("記録される出版社: なし（ページに出版社があれば、それが記録されます）");
inline const std::string kQueryNotKeyColumnOther = Utf8ToAnsi("キーの列ではないところに当たっています。%1行目の余分な「|」を消すか、目的の行を %1行目より上に移してください。");
inline const std::string kAuthorFormWithKey = Utf8ToAnsi("|%1|名前|読み|補足|");
inline const std::string kQueryNotKeyColumn = Utf8ToAnsi("キーの列ではないところに当たっています。この行より上に、「%1」をキーにした次の形の行を足してください: %2");

// Usage: the exit statuses (check_work_dir.h) and what the help says of
// each, then the help, its %1 being their list.
inline const std::vector<ExitStatusMeaning> kExitStatuses = {
    {kNoProblems, "問題なし"},
    {kProblems, "問題あり"},
    {kUsageError, "使い方の誤り"},
    {kUnreadableFile, "読めないファイルあり"},
    {kOutOfMemory, "メモリ不足"},
    {kNoDataFiles, "プラグインが読むファイルが作業フォルダーに一つもない"},
};
inline const std::string kUsage = Utf8ToAnsi(FillPlaces(
    "使い方:\n"
    "  check-data [--settings Setting.iniのパス] [--notes] [作業フォルダー]\n"
    "      作業フォルダーの AuthDB.dat・PubDB.dat・LabelsDB.dat・pelto.dat を調べます\n"
    "      （作業フォルダーを省くと今のフォルダー）。kuraloq.exe と同じフォルダーにある\n"
    "      Setting.ini は --settings で指定したときに調べます。\n"
    "      --notes を付けると、注意をすべて一覧にします。\n"
    "  check-data --author 名前 [作業フォルダー]\n"
    "  check-data --label 出版社 レーベル [作業フォルダー]\n"
    "  check-data --publisher コード [作業フォルダー]\n"
    "      その名前・レーベル・コードが辞書のどこに当たり、何が記録されるかを示します。\n"
    "  check-data --help\n"
    "      この説明を表示します。\n"
    "  --utf8 を付けると、ファイルやパイプへ UTF-8 で書きます（付けないと Shift_JIS で、\n"
    "  type・find・findstr やメモ帳でそのまま読めます）。\n"
    "  エクスプローラーで作業フォルダーをこのプログラムのアイコンにドロップしても調べられます。\n"
    "%1",
    {ExitStatusList("終了コード: ", kExitStatuses, "、", "")}));
inline const std::string kNoFolder = Utf8ToAnsi("check-data: 作業フォルダー「%1」がありません。");
inline const std::string kUnknownOption = Utf8ToAnsi("check-data: 「%1」という指定はありません。");
inline const std::string kNeedsValue = Utf8ToAnsi("check-data: %1 の後ろに%2を書いてください。");
inline const std::string kSettingsIsFolder = Utf8ToAnsi("check-data: 「%1」はフォルダーです。--settings には kuraloq.exe と同じフォルダーにある Setting.ini のファイルを指定してください。");
inline const std::string kNoSettingsFile = Utf8ToAnsi("check-data: Setting.ini「%1」がありません。kuraloq.exe と同じフォルダーにある Setting.ini を指定してください。");
inline const std::string kNameValue = Utf8ToAnsi("名前");
inline const std::string kLabelValues = Utf8ToAnsi("出版社とレーベル");
inline const std::string kCodeValue = Utf8ToAnsi("コード");
inline const std::string kSettingsValue = Utf8ToAnsi("Setting.ini のパス");
inline const std::string kOneQuestion = Utf8ToAnsi("check-data: --author・--label・--publisher は一度に一つだけ使えます。");
inline const std::string kSettingsInQuestion = Utf8ToAnsi("check-data: --settings は、作業フォルダー全体を調べるときに使います。");
inline const std::string kOneFolder = Utf8ToAnsi("check-data: 作業フォルダーは一つだけです（「%1」は余分です）。");
inline const std::string kSeeHelp = Utf8ToAnsi("（check-data --help で使い方を表示します）");
inline const std::string kLineBreakShown = Utf8ToAnsi("<改行>");

}  // namespace bk::check
