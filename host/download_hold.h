// Holds a run at each download until the test that drives it says go, so
// that a test can look at the run's windows at a known point however slowly
// the machine runs.
#pragma once

#include <string>

namespace bk::host {

// Creates FOLDER\held-N, then waits until FOLDER\go-N exists (N counts the
// downloads of the process from 1). Paints the process's windows while it
// waits, as a download of the real host does, but takes no other message:
// a press of Stop is taken by the plug-in between codes, as always.
void HoldDownload(const std::string& folder, int number);

}  // namespace bk::host
