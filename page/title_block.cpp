/*
 * Reads one title block of a product page into the record: the title line, then the label line
 * four below, then the series line two below. The label line goes before the series line so that
 * the series step sees any label it set and the LabelFromLabelLine flag. The title mode from the
 * options selects whether the title stays whole ("1"), whether Extra1 gets a copy ("2"), and how
 * series text joins the label. TitleBlockState carries flags between the steps and between blocks.
 * Extra2 of mode "2" is only recorded as pending and written later by SettleExtra2.
 */
#include "page/title_block.h"

#include "page/cleaning.h"
#include "record/record.h"
#include "text/char_class.h"
#include "text/extract.h"
#include "text/find.h"
#include "text/half_width_ascii.h"
#include "text/replace.h"
#include "text/split_field.h"
#include "text/strip_tags.h"
#include "title/split_title_volume.h"

namespace bk {
namespace {

// The label line is the text inside the size 1 font, the series text the one inside size 2.
constexpr std::string_view kSmallFont = "<font size=\"1\">";
constexpr std::string_view kMediumFont = "<font size=\"2\">";

// Whether a word of the title line has been moved to the subtitle.
enum class TitleState { title, sub_title };

void ReadTitleLine(TBase& book, std::string_view line, const Options& options, TitleBlockState& state) {
  // These flags start anew at each title line; Kind2 to Kind4 are left to carry over.
  state.LabelFromLabelLine = false;
  state.SeriesFlag = 0;
  const std::string s = StripTags(MapSpaces(BasicClean(line)));
  // SplitTitleVolume fills the record from s, and what it returns starts the subtitle.
  book[field::Subtitle] = SplitTitleVolume(book, s);
  if (options.title_mode == "1") {
    book[field::Title] = ToHalfWidthAscii(s);
    book[field::Subtitle].clear();
  }
  if (options.title_mode == "2") book[field::Extra1] = ToHalfWidthAscii(s);
  if (options.title_mode != "1") {
    // Words with a digit are cut out of the title; the highest-numbered word
    // without one moves to the front of the subtitle.
    TitleState title_state = TitleState::title;
    // From word 4 down to word 2: for "ABC 3 DEF", word 3 "DEF" becomes the subtitle and word 2
    // "3" is cut, leaving title "ABC  ", since RemoveAll drops only the text and not its spaces.
    for (long i = 4; i >= 2; --i) {
      const std::string w = SplitField(s, ' ', i);
      if (w.empty()) continue;
      const std::string h = ToHalfWidthAscii(w);
      if (HasDigit(h)) {
        book[field::Title] = RemoveAll(book[field::Title], h);
      } else if (title_state == TitleState::title) {
        book[field::Subtitle] = h + book[field::Subtitle];
        book[field::Title] = RemoveAll(book[field::Title], h);
        title_state = TitleState::sub_title;
      }
    }
  }
  state.TitleFound = true;
}

void ReadLabelLine(TBase& book, std::string_view line, const Options& options, TitleBlockState& state) {
  // Both font markers are needed, and a label already set, say by an earlier block, is kept.
  if (!Contains(line, kSmallFont) || !Contains(line, "</font>")) return;
  std::string& label = book[field::Label];
  if (!label.empty()) return;
  const std::string s = MapSpaces(ToHalfWidthAscii(ExtractAfter(BasicClean(line), kSmallFont, "</f")));
  if (options.title_mode == "1") {
    label = s;
    return;
  }
  label = SplitField(s, ' ', 1);
  state.LabelFromLabelLine = true;
  // Words with a digit are volume numbers, not label; a missing word still
  // adds its space.
  for (long i = 2; i <= 4; ++i) {
    const std::string w = SplitField(s, ' ', i);
    if (!HasDigit(ToHalfWidthAscii(w))) label += " " + w;
  }
}

void ReadSeriesLine(TBase& book, std::string_view line, const Options& options, TitleBlockState& state) {
  if (!Contains(line, "<font size=") || !Contains(line, "</font>")) return;
  std::string t = BasicClean(line);
  // When both sizes are nested, the size 1 text is cut first and the size 2 text is then taken
  // from inside it.
  if (Contains(t, kSmallFont)) t = ExtractAfter(t, kSmallFont, "</");
  if (Contains(t, kMediumFont)) t = ExtractAfter(t, kMediumFont, "</");
  t = MapSpaces(ToHalfWidthAscii(t));
  std::string& label = book[field::Label];
  bool SeriesDone = false;
  // A keyword match appends the whole series text to the label and skips the word split.
  if (MatchesLabelKeyword(options, t)) {
    label += t;
    SeriesDone = true;
  }
  if (options.title_mode == "1") {
    if (!label.empty()) label += '-';
    label += t;
    SeriesDone = true;
  }
  if (options.title_mode == "2") {
    PendingExtra2& extra2 = state.extra2;
    extra2.pending = true;
    // The label length is kept now rather than a copy; SettleExtra2 rebuilds the text from it,
    // because the label only grows at its end until replaced.
    extra2.label_length = label.size();
    extra2.tail.assign(label.empty() ? "" : "-").append(t);
  }
  if (!SeriesDone) ReadSeriesWords(book, t, state);
}

}  // namespace

void SettleExtra2(TBase& book, TitleBlockState& state) {
  PendingExtra2& extra2 = state.extra2;
  if (!extra2.pending) return;
  std::string& value = book[field::Extra2];
  // The first label_length bytes of the current label equal the label at the time the series line
  // was read.
  value.assign(book[field::Label], 0, extra2.label_length);
  value += extra2.tail;
  extra2.pending = false;
}

void ReadTitleBlock(TBase& book, const PageLines& lines, std::size_t j, const Options& options,
                    TitleBlockState& state) {
  ReadTitleLine(book, lines[j], options, state);
  ReadLabelLine(book, lines[j + 4], options, state);
  ReadSeriesLine(book, lines[j + 2], options, state);
}

}  // namespace bk
