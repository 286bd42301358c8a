// A tool started from Explorer (double-clicked, or a folder or a page dropped
// on its icon) gets a console window of its own, which closes the moment the
// tool ends: such a tool waits for a key before it ends, so that its output
// can be read. Started from a command prompt, a script or a pipe, it never
// waits.
#pragma once

#include <string_view>

namespace bk::platform {

// What the process can see of its console.
struct ConsoleFacts {
  unsigned processes = 0;       // processes attached to the console, this one included
  // The console's window is shown on the screen. A program started from a
  // terminal under Wine is also its console's only process, but that
  // console's window is hidden: the terminal shows the text.
  bool window_shown = false;
  bool input_is_console = false;
  bool output_is_console = false;
};

// True when the console is this process's own window, made for it and
// closed with it: it is the console's only process, its window is shown,
// and both input and output are the console (a redirection means a command
// prompt or a script started it).
bool OwnsItsConsole(const ConsoleFacts& facts);

// The facts of this process's console; all empty outside Windows.
ConsoleFacts CurrentConsoleFacts();

// Shows the prompt (UTF-8) and waits for one key on the console.
void WaitForKey(std::string_view prompt);

// The prompt before the console window closes.
inline constexpr char kPressAnyKey[] = "何かキーを押すと閉じます";

}  // namespace bk::platform
