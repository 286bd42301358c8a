// Message dialogs that no one can see are answered, not waited on.
#pragma once

namespace bk::host {

// On the virtual display that tools/wine-run.sh starts (it sets
// BK_VIRTUAL_DISPLAY), starts a thread that presses OK on every message
// dialog of this process, the plug-in's and the system's, and prints each
// one's text to stderr as "dialog: <text>" (UTF-8, on one line). On a real
// display it does nothing: the dialogs are there for the person to answer.
void AnswerDialogsOnVirtualDisplay();

}  // namespace bk::host
