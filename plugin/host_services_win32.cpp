#include "plugin/host_services.h"

#include <string>

#include "plugin/executable_dir.h"
#include "plugin/messages.h"
#include "text/ansi_text.h"
#include "text/fill_places.h"

namespace bk {
namespace {

// Every service the host exports, spelled as the host spells them
// ("InportFunc"); the plug-in needs all of them to be there, which is how it
// tells a host that is too old.
constexpr const char* kServiceNames[] = {
    "InternetConnectFunc", "HTTPDownloadFunc", "HTTPBinaryDownloadFunc", "HTTPFlagDownloadFunc",
    "RefreshFunc",         "ExportFunc",       "InportFunc",             "ISBNChkFunc",
    "JANChkFunc",          "ASINChkFunc",      "PluginListFunc",         "AcquireCDShow",
    "WaitWindowView",      "WaitBarView",      "WaitWindowClose",        "SelectExportFunc",
};

void ShowBindingError(const std::string& text, Binding& binding) {
  MessageBoxA(nullptr, text.c_str(), nullptr, MB_ICONERROR);
  binding.shown += text;
}

}  // namespace

Binding BindHostServices(HostServices& services) {
  Binding binding;
  const std::string host_path = ExecutableDirectory() + "kuraloq.exe";
  services.module = LoadLibraryA(host_path.c_str());
  if (services.module == nullptr) {
    ShowBindingError(FillPlaces(AnsiText<plugin_text::kHostMissing>(), {host_path}), binding);
    // Goes on with the empty handle, which searches the running executable.
  }
  void* found[sizeof kServiceNames / sizeof kServiceNames[0]] = {};
  for (std::size_t i = 0; i < sizeof kServiceNames / sizeof kServiceNames[0]; ++i) {
    found[i] = reinterpret_cast<void*>(GetProcAddress(services.module, kServiceNames[i]));
    if (found[i] == nullptr) {
      ShowBindingError(AnsiText<plugin_text::kServiceMissing>(), binding);
      return binding;
    }
  }
  services.InternetConnectFunc = reinterpret_cast<InternetConnectFn>(found[0]);
  services.HTTPDownloadFunc = reinterpret_cast<HttpDownloadFn>(found[1]);
  services.ISBNChkFunc = reinterpret_cast<IsbnCheckFn>(found[7]);
  binding.bound = true;
  return binding;
}

void ReleaseHostServices(HostServices& services) {
  if (services.module != nullptr) FreeLibrary(services.module);
  services = HostServices{};
}

}  // namespace bk
