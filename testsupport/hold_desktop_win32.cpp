// Keeps Wine's desktop alive for a whole test run. Wine closes the desktop
// (and its process) shortly after the last window on it goes, so every
// windowed test program would start it again: seconds each in the emulated
// machine. One hidden window, kept until the Wine server is stopped, holds
// it open for all of them.
//   bk-hold-desktop.exe READY_FILE
// READY_FILE is created once the window exists, so that the session starts
// its programs only on a desktop that gives them windows. Without a window
// (the desktop did not come up) it ends with status 1.
#include <windows.h>

namespace {

// The first window of a session makes Wine start the desktop's process and
// wait 10 s at most for it; one that comes up later (a busy machine, the
// emulated one) is never given to any program of the session. So the holder
// starts that process itself, as Wine would, and waits for it as long as it
// takes, within a bound that only a hung desktop reaches.
constexpr DWORD kMostDesktopWaitMs = 10 * 60 * 1000;

void StartDesktop() {
  wchar_t app[MAX_PATH + 16];
  const UINT length = GetSystemDirectoryW(app, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  lstrcatW(app, L"\\explorer.exe");
  wchar_t command_line[MAX_PATH + 32];
  lstrcpyW(command_line, app);
  lstrcatW(command_line, L" /desktop");
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(app, command_line, nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                      &process)) {
    return;  // the first window starts it then, as always
  }
  WaitForInputIdle(process.hProcess, kMostDesktopWaitMs);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR ready_file, int) {
  StartDesktop();
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = instance;
  window_class.lpszClassName = L"BkHoldDesktop";
  if (!RegisterClassW(&window_class)) return 1;
  if (!CreateWindowW(L"BkHoldDesktop", L"", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr)) {
    return 1;
  }
  if (ready_file != nullptr && *ready_file != '\0') {
    HANDLE ready = CreateFileA(ready_file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (ready == INVALID_HANDLE_VALUE) return 1;
    CloseHandle(ready);
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
