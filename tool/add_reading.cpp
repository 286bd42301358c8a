#include "tool/add_reading.h"

#include <algorithm>

#include "check-data/saved_encoding.h"
#include "contributors/author_dictionary.h"
#include "contributors/dictionary_file.h"
#include "platform/files.h"
#include "text/find.h"
#include "text/find_byte.h"
#include "text/utf8.h"
#include "tool/system_reason.h"

namespace bk::tool {
namespace {

constexpr char kOtherEncoding[] =
    "AuthDB.dat は Shift_JIS（ANSI）ではない文字コードで保存されているので、行を足せません。"
    "メモ帳で開き、「名前を付けて保存」で「エンコード」に「ANSI」を選んで保存し直してから、もう一度押してください。";
constexpr char kPartlyOtherEncoding[] =
    "AuthDB.dat は少なくとも一部が UTF-8 で保存されていて、UTF-8 として読めない部分もある"
    "（別の文字コードの行が混ざっているか、文字の途中で切れている）ので、行を足せません。"
    "「データファイル」のタブで直し方を確かめて直してから、もう一度押してください。";
constexpr char kZeroByte[] =
    "AuthDB.dat の途中に 0 のバイトがあり、その後ろに足した行は読まれないので、行を足せません。"
    "「データファイル」のタブでその行を確かめて直してください。";
constexpr char kCapturedBefore[] = "AuthDB.dat の ";
constexpr char kCapturedAfter[] =
    "行目に、この名前に当たる「|キー|」がすでにあり、そちらが先に当たるので、行を足しても使われません。"
    "「データファイル」のタブでその行を確かめて直してください。";
constexpr char kEmptyKeyForm[] = "この名前はキーの形にすると空になるので、辞書のどの行も当たりません。";
constexpr char kEmptyReading[] = "読みを入力してください。";
constexpr char kBrokenColumns[] = "名前や読みに「|」や改行があると辞書の列が崩れるので、使えません。";
constexpr char kUnreadable[] = "AuthDB.dat を読めません（";
constexpr char kNoBackup[] = "AuthDB.dat.bak に控えを作れなかったので、行を足していません（";
constexpr char kNotWritten[] = "AuthDB.dat に書き込めませんでした（";
constexpr char kReasonEnd[] = "）。";

bool BreaksColumns(std::string_view text) {
  for (char c : text) {
    if (c == '|' || static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

// The file's first line ending; CR LF, as Notepad writes, when it has none.
std::string LineEndingOf(std::string_view bytes) {
  const std::size_t at = bytes.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\r\n";
  if (bytes[at] == '\n') return "\n";
  return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

ReadingLine Refused(std::string_view sentence) { return {Utf8ToAnsi(sentence), {}}; }

}  // namespace

std::string ReadingLineText(std::string_view name, std::string_view reading) {
  return AuthorKey(name) + std::string(name) + "|" + std::string(reading) + "||";
}

ReadingLine PlanReadingLine(std::optional<std::string_view> dictionary, std::string_view name,
                            std::string_view reading) {
  if (reading.empty()) return Refused(kEmptyReading);
  if (BreaksColumns(name) || BreaksColumns(reading)) return Refused(kBrokenColumns);
  const std::string key = AuthorKey(name);
  if (key.empty()) return Refused(kEmptyKeyForm);
  const std::string_view bytes = dictionary.value_or("");
  const check::SavedEncoding saved = check::EncodingOf(bytes);
  if (saved.encoding != check::Encoding::kCodePage932) {
    // Saved again as ANSI, a file that is only in part UTF-8 would lose the
    // characters of its other part: the check tells how to keep them.
    return Refused(saved.stray_at == std::string_view::npos ? kOtherEncoding : kPartlyOtherEncoding);
  }
  if (FindByte(bytes, '\0') != std::string_view::npos) return Refused(kZeroByte);
  // The lookup searches the lines as it joins them and stops at the first
  // place of the key: any place before the new line wins over it.
  const std::string text = JoinDictionaryLines(std::string(bytes));
  const std::size_t found = FindBytes(key, text);
  if (found > 0) {
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + (found - 1), '\n'));
    return Refused(kCapturedBefore + std::to_string(line) + kCapturedAfter);
  }
  const std::string ending = LineEndingOf(bytes);
  ReadingLine plan;
  if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n') plan.addition = ending;
  plan.addition += ReadingLineText(name, reading) + ending;
  return plan;
}

std::string AddReading(std::string_view work_dir, std::string_view name, std::string_view reading) {
  const std::string path = std::string(work_dir) + std::string(kAuthorDictionaryFile);
  std::optional<std::string> bytes;
  try {
    if (platform::FileExists(path)) bytes = platform::ReadWholeFile(path);
  } catch (const platform::FileError& e) {
    return Utf8ToAnsi(kUnreadable + JapaneseReasonOf(e.reason()) + kReasonEnd);
  }
  const ReadingLine plan = PlanReadingLine(bytes ? std::optional<std::string_view>(*bytes) : std::nullopt, name, reading);
  if (!plan.refusal.empty()) return plan.refusal;
  if (bytes) {
    const std::string reason = platform::CopyFileTo(path, std::string(work_dir) + std::string(kAuthorBackupFile));
    if (!reason.empty()) return Utf8ToAnsi(kNoBackup + JapaneseReasonOf(reason) + kReasonEnd);
  }
  try {
    // The whole file is written beside it and renamed into place, so a
    // failure never leaves half a line; the bytes before the line are the
    // file's own.
    platform::WriteFileAtomically(path, bytes.value_or("") + plan.addition);
  } catch (const platform::FileError& e) {
    return Utf8ToAnsi(kNotWritten + JapaneseReasonOf(e.reason()) + kReasonEnd);
  }
  return {};
}

}  // namespace bk::tool
