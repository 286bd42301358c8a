// The plug-in's two entry points. No C++ exception ever leaves them: the host
// is not written in C++ and would crash on one.
#include <cstdint>
#include <exception>
#include <string>

#include "platform/files.h"
#include "plugin/lookup_run.h"
#include "plugin/message_dialog.h"
#include "plugin/plugin_info.h"
#include "plugin/run_messages.h"

namespace {

// Set while a run is in progress. The host's windows stay live during a run,
// so a handler may call DownlaodFunc again; that call is refused.
bool g_run_in_progress = false;

const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// A refused call removes its own result path, as every run does first, so
// that its host cannot import an earlier batch's lines as this one's; it
// does nothing else. When the path is the running call's, that call still
// writes its file at its end.
void Refuse(const char* result_path) {
  try {
    bk::platform::DeleteFileIfPresent(OrEmpty(result_path));
  } catch (...) {
    // Out of memory for the path: nothing more to do.
  }
}

}  // namespace

extern "C" void __stdcall funcGetInfo(std::uint32_t /*unused*/, char* entry_name, char* description,
                                      char* credit, char* version, char* kind, std::uint32_t size) {
  try {
    const bk::PluginInfo info = bk::GetPluginInfo();
    bk::CopyInfoText(entry_name, size, info.entry_name);
    bk::CopyInfoText(description, size, info.description);
    bk::CopyInfoText(credit, size, info.credit);
    bk::CopyInfoText(version, size, info.version);
    bk::CopyInfoText(kind, size, info.kind);
  } catch (...) {
    // Out of memory for five short texts: the buffers keep what they got.
  }
}

// Spelled as the host looks the entry point up.
extern "C" void __stdcall DownlaodFunc(const char* work_dir, const char* result_path, const char* codes) {
  if (g_run_in_progress) {
    Refuse(result_path);
    return;
  }
  g_run_in_progress = true;
  // The run has released everything by the time an error arrives here; the
  // user reads what failed and what to do instead of the host crashing.
  try {
    try {
      bk::RunLookup(OrEmpty(work_dir), OrEmpty(result_path), codes);
    } catch (...) {
      bk::ShowRunMessage(bk::RunErrorMessage(std::current_exception(), ""));
    }
  } catch (...) {
    // Not even the message could be shown.
  }
  g_run_in_progress = false;
}
