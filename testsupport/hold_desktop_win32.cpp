// Keeps Wine's desktop alive for a whole test run. Wine closes the desktop
// (and its process) shortly after the last window on it goes, so every
// windowed test program would start it again: seconds each in the emulated
// machine. One hidden window, kept until the Wine server is stopped, holds
// it open for all of them.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = instance;
  window_class.lpszClassName = L"BkHoldDesktop";
  if (!RegisterClassW(&window_class)) return 1;
  if (!CreateWindowW(L"BkHoldDesktop", L"", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr)) {
    return 1;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
