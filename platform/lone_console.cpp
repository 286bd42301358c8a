#include "platform/lone_console.h"

#ifdef _WIN32
#include <windows.h>

#include <string>

#include "platform/console.h"
#endif

namespace bk::platform {

bool OwnsItsConsole(const ConsoleFacts& facts) {
  return facts.processes == 1 && facts.window_shown && facts.input_is_console && facts.output_is_console;
}

#ifdef _WIN32
ConsoleFacts CurrentConsoleFacts() {
  ConsoleFacts facts;
  DWORD ids[4];
  facts.processes = GetConsoleProcessList(ids, 4);
  const HWND window = GetConsoleWindow();
  facts.window_shown = window != nullptr && IsWindowVisible(window);
  facts.input_is_console = IsConsoleHandle(GetStdHandle(STD_INPUT_HANDLE));
  facts.output_is_console = IsConsoleHandle(GetStdHandle(STD_OUTPUT_HANDLE));
  return facts;
}

void WaitForKey(std::string_view prompt) {
  WriteText(Stream::kOut, "\n" + std::string(prompt), FileText::kAnsi);
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(input);
  INPUT_RECORD record;
  DWORD read = 0;
  while (ReadConsoleInputW(input, &record, 1, &read) && read == 1) {
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) break;
  }
}
#else
ConsoleFacts CurrentConsoleFacts() { return {}; }

void WaitForKey(std::string_view) {}
#endif

}  // namespace bk::platform
