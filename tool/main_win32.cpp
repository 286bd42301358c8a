// booklookup-tool.exe [WORKDIR] [PAGE]: the window for the last lookup, the
// data files and one page.
#include <windows.h>
#include <shellapi.h>

#include "tool/remembered_folder_win32.h"
#include "tool/sentence_win32.h"
#include "tool/tool_window.h"
#include "tool/window_texts.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  bk::tool::ToolOptions options;
  int count = 0;
  // CommandLineToArgvW splits the command line; args[0] is the program itself, so the first
  // argument is the working folder and the second is the page, each optional.
  if (LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count)) {
    if (count > 1) options.work_dir = args[1];
    if (count > 2) options.page = args[2];
    LocalFree(args);
  }
  options.memory_file = bk::tool::RememberedFolderFile();
  HWND window = bk::tool::CreateToolWindow(instance, options, show);
  // A window that could not be made is reported in a message box, and the program ends with exit
  // code 1.
  if (!window) {
    MessageBoxW(nullptr, bk::tool::Sentence(bk::tool::texts::kWindowNotMade).c_str(),
                bk::tool::Sentence(bk::tool::texts::kTitle).c_str(), MB_ICONERROR);
    return 1;
  }
  return bk::tool::RunToolWindow(window);
}
