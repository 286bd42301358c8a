#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tool/window_controls.h"
#include "tool/window_layout.h"

namespace bk::tool {
namespace {

// What the window measures under Wine in the Japanese locale, with its own
// calls, at each resolution (changed by WM_DPICHANGED): the message font's
// average character width and height, which are the 96-dpi ones scaled, and
// what TCM_ADJUSTRECT takes from the tab control on each side (its tab row
// grows with the font, its borders stay).
struct Resolution {
  int percent;
  FontMetrics font;
  Inset tab_inset;
};
constexpr Resolution k100 = {100, {6, 13}, {4, 22, 4, 4}};
constexpr Resolution k150 = {150, {9, 20}, {4, 29, 4, 4}};
constexpr Resolution k200 = {200, {12, 26}, {4, 35, 4, 4}};
// How much wider and taller the window is than its client area: its frame
// and caption, which Wine keeps at every resolution.
constexpr Size kFrame = {8, 27};

// The controls' names, for the messages.
#define CONTROL(name) \
  { control::name, #name }
const std::map<int, std::string> kNames = {
    CONTROL(kFolderLabel),  CONTROL(kFolderBox),      CONTROL(kBrowseFolder), CONTROL(kLoadFolder),
    CONTROL(kSettingsLabel), CONTROL(kSettingsBox),   CONTROL(kBrowseSettings), CONTROL(kMessage),
    CONTROL(kTabs),         CONTROL(kLogHeader),      CONTROL(kLogList),      CONTROL(kNamesList),
    CONTROL(kKeyForm),      CONTROL(kReadingLabel),   CONTROL(kReadingBox),   CONTROL(kAddReading),
    CONTROL(kAddResult),    CONTROL(kFilesSummary),   CONTROL(kFindingsList), CONTROL(kNeighbours),
    CONTROL(kRecheck),      CONTROL(kOpenNotepad),    CONTROL(kQuestionKind), CONTROL(kQuestionBox),
    CONTROL(kQuestionBox2), CONTROL(kAsk),            CONTROL(kAnswer),       CONTROL(kPageLabel),
    CONTROL(kPageBox),      CONTROL(kBrowsePage),     CONTROL(kIsbnLabel),    CONTROL(kIsbnBox),
    CONTROL(kShowPage),     CONTROL(kPageWarnings),   CONTROL(kFieldsList),   CONTROL(kResultLabel),
    CONTROL(kResultLine),
};
#undef CONTROL

std::string Place(const Rect& r) {
  std::ostringstream out;
  out << " (" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// What is wrong with the window's layout at that client size, by the
// controls' names (the sentence), each with the places concerned.
using Problems = std::map<std::string, std::string>;

Problems LayoutProblems(Size client, FontMetrics font, Inset inset) {
  Problems problems;
  std::map<int, Rect> rects;
  for (const PlacedControl& p : LayOutWindow(client, font, inset)) {
    if (!rects.emplace(p.id, p.rect).second) problems[kNames.at(p.id) + " is placed twice"];
  }
  for (const ControlTab& c : kControlTabs) {
    if (rects.count(c.id) == 0) problems[kNames.at(c.id) + " is never placed"];
  }
  if (!problems.empty()) return problems;
  // A drop-down list is placed with the height of its open list; closed, it
  // is as high as the boxes in its row.
  rects[control::kQuestionKind].height = rects[control::kQuestionBox].height;
  const Rect window_area = {0, 0, client.width, client.height};
  const Rect& tabs = rects[control::kTabs];
  const Rect tab_area = {tabs.x + inset.left, tabs.y + inset.top, tabs.width - inset.left - inset.right,
                         tabs.height - inset.top - inset.bottom};
  for (const auto& [id, r] : rects) {
    const std::string& name = kNames.at(id);
    if (r.width < 0 || r.height < 0) problems[name + " has a negative size"] = Place(r);
    if (!Inside(r, window_area)) problems[name + " leaves the client area"] = Place(r);
    if (TabOf(id) != kEveryTab && !Inside(r, tab_area)) problems[name + " leaves the tab's area"] = Place(r);
  }
  for (auto a = rects.begin(); a != rects.end(); ++a) {
    for (auto b = std::next(a); b != rects.end(); ++b) {
      const int tab_a = TabOf(a->first), tab_b = TabOf(b->first);
      // The tab control holds every tab's controls; the tabs never show together.
      const bool shown_together = a->first != control::kTabs && b->first != control::kTabs &&
                                  (tab_a == tab_b || tab_a == kEveryTab || tab_b == kEveryTab);
      if (shown_together && Overlap(a->second, b->second)) {
        problems[kNames.at(a->first) + " overlaps " + kNames.at(b->first)] = Place(a->second) + Place(b->second);
      }
    }
  }
  return problems;
}

struct LayoutCase {
  const char* what;
  Size window_at_96_dpi;  // the window's outer size at 100 %, grown with the resolution
  Resolution resolution;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.what; }

class WindowLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(WindowLayout, EveryControlInItsPlace) {
  const LayoutCase& c = GetParam();
  const Size window = ScaledForDpi(c.window_at_96_dpi, c.resolution.percent * 96 / 100);
  const Size client = {window.width - kFrame.width, window.height - kFrame.height};
  const FontMetrics& font = c.resolution.font;
  std::string found;
  for (const auto& [what, places] : LayoutProblems(client, font, c.resolution.tab_inset)) {
    found += what + places + "\n";
  }
  EXPECT_EQ(found, "") << c.resolution.percent << " %, client " << client.width << " x " << client.height
                       << ", character " << font.char_width << " x " << font.char_height;
}

// The smallest window is the tightest: every row of the fullest tab must
// still fit, at each resolution.
INSTANTIATE_TEST_SUITE_P(
    SizesAndResolutions, WindowLayout,
    testing::Values(LayoutCase{"smallest_100", kSmallestWindow, k100}, LayoutCase{"opening_100", kOpeningWindow, k100},
                    LayoutCase{"smallest_150", kSmallestWindow, k150}, LayoutCase{"opening_150", kOpeningWindow, k150},
                    LayoutCase{"smallest_200", kSmallestWindow, k200}, LayoutCase{"opening_200", kOpeningWindow, k200}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace bk::tool
