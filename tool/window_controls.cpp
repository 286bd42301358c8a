/*
 * Finds a control's tab by a linear search of kControlTabs.
 */
#include "tool/window_controls.h"

namespace bk::tool {

int TabOf(int id) {
  for (const ControlTab& control : kControlTabs) {
    if (control.id == id) return control.tab;
  }
  return kEveryTab;
}

}  // namespace bk::tool
