#include "tool/window_layout.h"

#include <algorithm>

#include "tool/window_controls.h"

namespace bk::tool {
namespace {

// The lengths everything is measured in, from the font.
struct Units {
  explicit Units(FontMetrics font)
      : cw(font.char_width),
        ch(font.char_height),
        m(font.char_height / 2),
        row(font.char_height + 10),
        button(font.char_width * 16),
        label(font.char_width * 30) {}

  int cw;      // a character's width
  int ch;      // a character's height
  int m;       // the margin
  int row;     // a box's or a button's height
  int button;  // a button's width
  int label;   // the width of a label before a box above the tabs
};

// Where a tab's controls go: the tab control's inner area less half a margin
// on each side.
struct TabArea {
  int x;
  int top;
  int width;
  int height;
  int bottom;
};

using Placed = std::vector<PlacedControl>;

// A label stands this much below its box's top, so that its text lines up
// with the box's; it ends where the box does, above the next row.
constexpr int kLabelDrop = 4;

void Place(Placed& placed, int id, int x, int y, int width, int height) {
  placed.push_back({id, {x, y, width, height}});
}

// The folder and Setting.ini rows, the message line; the top of what is left.
int PlaceAboveTabs(Placed& placed, Size client, const Units& u) {
  const int m = u.m, row = u.row, button = u.button, label = u.label;
  const int w = client.width - 2 * m;
  int y = m;
  Place(placed, control::kFolderLabel, m, y + kLabelDrop, label, row - kLabelDrop);
  Place(placed, control::kFolderBox, m + label, y, w - label - 2 * (button + m), row);
  Place(placed, control::kBrowseFolder, client.width - 2 * button - 2 * m, y, button, row);
  Place(placed, control::kLoadFolder, client.width - button - m, y, button, row);
  y += row + m / 2;
  Place(placed, control::kSettingsLabel, m, y + kLabelDrop, label, row - kLabelDrop);
  Place(placed, control::kSettingsBox, m + label, y, w - label - button - m, row);
  Place(placed, control::kBrowseSettings, client.width - button - m, y, button, row);
  y += row + m / 2;
  Place(placed, control::kMessage, m, y, w, 2 * u.ch);
  y += 2 * u.ch + m / 2;
  return y;
}

TabArea AreaInside(Rect tabs, Inset inset, const Units& u) {
  const int left = tabs.x + inset.left, top = tabs.y + inset.top;
  const int right = tabs.x + tabs.width - inset.right, bottom = tabs.y + tabs.height - inset.bottom;
  TabArea area;
  area.x = left + u.m / 2;
  area.top = top + u.m / 2;
  area.width = right - left - u.m;
  area.height = bottom - top - u.m;
  area.bottom = area.top + area.height;
  return area;
}

// 前回の検索: the header, the codes, then the names beside the reading box.
void PlaceLastLookupTab(Placed& placed, const TabArea& a, const Units& u) {
  const int m = u.m, row = u.row, button = u.button;
  const int x = a.x, aw = a.width, bottom = a.bottom;
  int t = a.top;
  Place(placed, control::kLogHeader, x, t, aw, 3 * u.ch);
  t += 3 * u.ch + m / 2;
  const int names_height = std::max(6 * row, a.height / 3);
  Place(placed, control::kLogList, x, t, aw, bottom - names_height - t - m / 2);
  const int nt = bottom - names_height;
  Place(placed, control::kNamesList, x, nt, aw / 2 - m / 2, names_height);
  const int rx = x + aw / 2 + m / 2, rw = aw - aw / 2 - m / 2;
  Place(placed, control::kKeyForm, rx, nt, rw, 3 * u.ch);
  Place(placed, control::kReadingLabel, rx, nt + 3 * u.ch + m, u.cw * 10, row);
  Place(placed, control::kReadingBox, rx + u.cw * 10, nt + 3 * u.ch + m, rw - u.cw * 10, row);
  Place(placed, control::kAddReading, rx, nt + 3 * u.ch + row + 2 * m, button * 3 / 2, row);
  Place(placed, control::kAddResult, rx, nt + 3 * u.ch + 2 * row + 3 * m, rw,
        bottom - (nt + 3 * u.ch + 2 * row + 3 * m));
}

// データファイル: the summary, the findings, the line's neighbours, the question.
void PlaceDataFilesTab(Placed& placed, const TabArea& a, const Units& u) {
  const int m = u.m, row = u.row, button = u.button;
  const int x = a.x, aw = a.width, bottom = a.bottom;
  int t = a.top;
  Place(placed, control::kFilesSummary, x, t, aw, 6 * u.ch);
  t += 6 * u.ch + m / 2;
  const int question_height = row + m / 2 + 5 * u.ch;
  const int neighbours_height = 5 * u.ch + 6;
  const int findings_bottom = bottom - question_height - neighbours_height - m;
  Place(placed, control::kFindingsList, x, t, aw, findings_bottom - t);
  t = findings_bottom + m / 2;
  Place(placed, control::kNeighbours, x, t, aw - button - m, neighbours_height);
  Place(placed, control::kRecheck, x + aw - button, t, button, row);
  Place(placed, control::kOpenNotepad, x + aw - button, t + row + m / 2, button, row);
  t += neighbours_height + m / 2;
  const int kind = u.cw * 30;
  // A drop-down list's height is that of its open list; closed, it shows one row.
  Place(placed, control::kQuestionKind, x, t, kind, row * 6);
  const int boxes = aw - kind - button - 3 * m;
  Place(placed, control::kQuestionBox, x + kind + m, t, boxes / 2, row);
  Place(placed, control::kQuestionBox2, x + kind + m + boxes / 2 + m, t, boxes - boxes / 2, row);
  Place(placed, control::kAsk, x + aw - button, t, button, row);
  t += row + m / 2;
  Place(placed, control::kAnswer, x, t, aw, bottom - t);
}

// ページ: the page and its code, the warnings, the fields, the line.
void PlacePageTab(Placed& placed, const TabArea& a, const Units& u) {
  const int m = u.m, row = u.row, button = u.button;
  const int x = a.x, aw = a.width, bottom = a.bottom;
  int t = a.top;
  const int small = u.cw * 10;
  const int isbn = u.cw * 18;
  const int page_box = aw - small - button - small - isbn - button - 4 * m;
  Place(placed, control::kPageLabel, x, t + kLabelDrop, small, row - kLabelDrop);
  Place(placed, control::kPageBox, x + small, t, page_box, row);
  Place(placed, control::kBrowsePage, x + small + page_box + m, t, button, row);
  Place(placed, control::kIsbnLabel, x + small + page_box + button + 2 * m, t + kLabelDrop, small, row - kLabelDrop);
  Place(placed, control::kIsbnBox, x + 2 * small + page_box + button + 2 * m, t, isbn, row);
  Place(placed, control::kShowPage, x + aw - button, t, button, row);
  t += row + m / 2;
  Place(placed, control::kPageWarnings, x, t, aw, 3 * u.ch);
  t += 3 * u.ch + m / 2;
  Place(placed, control::kFieldsList, x, t, aw, bottom - t - 2 * row - m);
  Place(placed, control::kResultLabel, x, bottom - 2 * row, aw, row);
  Place(placed, control::kResultLine, x, bottom - row, aw, row);
}

}  // namespace

Rect TabsRect(Size client, FontMetrics font) {
  const Units u(font);
  Placed above;
  const int y = PlaceAboveTabs(above, client, u);
  return {u.m, y, client.width - 2 * u.m, client.height - y - u.m};
}

std::vector<PlacedControl> LayOutWindow(Size client, FontMetrics font, Inset tab_inset) {
  const Units u(font);
  Placed placed;
  PlaceAboveTabs(placed, client, u);
  const Rect tabs = TabsRect(client, font);
  placed.push_back({control::kTabs, tabs});
  const TabArea area = AreaInside(tabs, tab_inset, u);
  PlaceLastLookupTab(placed, area, u);
  PlaceDataFilesTab(placed, area, u);
  PlacePageTab(placed, area, u);
  return placed;
}

Size ScaledForDpi(Size at_96_dpi, int dpi) {
  return {at_96_dpi.width * dpi / 96, at_96_dpi.height * dpi / 96};
}

}  // namespace bk::tool
