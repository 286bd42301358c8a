#include "host/download_hold.h"

#include <windows.h>

namespace bk::host {

void HoldDownload(const std::string& folder, int number) {
  const std::string held = folder + "\\held-" + std::to_string(number);
  const std::string go = folder + "\\go-" + std::to_string(number);
  HANDLE marker = CreateFileA(held.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
  while (GetFileAttributesA(go.c_str()) == INVALID_FILE_ATTRIBUTES) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT)) DispatchMessageA(&msg);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_PAINT);
  }
}

}  // namespace bk::host
