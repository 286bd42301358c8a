// The title block: the item title line j, the label line j+4 and the series
// line j+2.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "page/options.h"
#include "page/page_text.h"
#include "record/record.h"

namespace bk {

// How word 2, 3 or 4 of a series text was taken.
enum class Kind { None, TITLE, SUUZI, LBL };

// Extra2 of title mode "2" not yet written out: the first label_length bytes
// of Label as it stands, then tail. Label then only grows at its end until
// series word 1 replaces it, so copying it at every series line, which on a
// page of title blocks costs the square of the page, is put off until then.
struct PendingExtra2 {
  bool pending = false;
  std::size_t label_length = 0;
  std::string tail;
};

// What one page's title blocks share. Kind2 to Kind4 carry over from one
// title line to the next; the rest starts anew at each title line.
struct TitleBlockState {
  bool TitleFound = false;
  bool LabelFromLabelLine = false;
  int SeriesFlag = 0;  // 1: word 2 has a digit; 3: word 1 is the imprint "ハヤカワ文庫"
  Kind Kind2 = Kind::None;
  Kind Kind3 = Kind::None;
  Kind Kind4 = Kind::None;
  PendingExtra2 extra2;
};

// Runs the title block for the title line j; lines j+2 and j+4 must exist.
void ReadTitleBlock(TBase& book, const PageLines& lines, std::size_t j, const Options& options,
                    TitleBlockState& state);

// The series words of the series text t (title mode other than "1").
void ReadSeriesWords(TBase& book, std::string_view t, TitleBlockState& state);

// Writes out a pending Extra2; before Label is replaced, and after the scan.
void SettleExtra2(TBase& book, TitleBlockState& state);

}  // namespace bk
