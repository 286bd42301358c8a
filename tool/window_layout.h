// Where each control of the window goes, from the client area's size and
// the font: arithmetic on sizes, apart from the system's calls, so that it
// can be checked at any size and resolution.
#pragma once

#include <vector>

namespace bk::tool {

struct Size {
  int width;
  int height;
};

// The window font's average character width and its height, in pixels.
struct FontMetrics {
  int char_width;
  int char_height;
};

// A control's place as it is moved there: left, top, width, height. Width
// and height come out as the arithmetic gives them, negative too when the
// window is too small; moving the control takes them as 0.
struct Rect {
  int x;
  int y;
  int width;
  int height;
};

// How much the tab control keeps around its inner area, where a tab's
// controls go (its tab row on top, its borders), on each side.
struct Inset {
  int left;
  int top;
  int right;
  int bottom;
};

// The window's size as it opens, and the smallest it can be made, at 96 dpi
// (100 %); at another resolution both grow with the font (ScaledForDpi), so
// that the smallest window still holds every row.
inline constexpr Size kOpeningWindow = {960, 720};
inline constexpr Size kSmallestWindow = {640, 480};

// A size at 96 dpi, at dpi.
Size ScaledForDpi(Size at_96_dpi, int dpi);

struct PlacedControl {
  int id;
  Rect rect;
};

// The tab control's place: the rest of the client area below the controls
// above the tabs.
Rect TabsRect(Size client, FontMetrics font);

// Every control of the window once, in the order they are moved: the
// controls above the tabs, the tab control, then each tab's controls inside
// the tab control's inner area (its place less tab_inset). The lists take
// what is left.
std::vector<PlacedControl> LayOutWindow(Size client, FontMetrics font, Inset tab_inset);

}  // namespace bk::tool
