// The services the host exports to its plug-ins (stdcall, undecorated names
// through the .def file). Only three are used by the lookup plug-in; the
// others answer nothing.
#include <windows.h>

#include <string>

#include "host/download.h"
#include "host/download_hold.h"
#include "host/isbn.h"
#include "host/messages.h"
#include "host/options.h"
#include "host/run_tally.h"
#include "record/site.h"
#include "text/fill_places.h"
#include "text/utf8.h"

namespace {

// The code and the address are code page 932.
void Trace(const std::string& call, const std::string& argument, const std::string& answer) {
  if (!bk::host::HostOptions().trace) return;
  bk::host::Write(bk::platform::Stream::kErr,
                  bk::FillPlaces(bk::host::kTrace, {call, bk::AnsiToUtf8(argument), bk::AnsiToUtf8(answer)}));
}

}  // namespace

extern "C" {

const char* __stdcall ISBNChkFunc(const char* code) {
  // The answer stays valid until the next call, as the plug-in copies it at once.
  static std::string answer;
  const std::string text = code != nullptr ? code : "";
  answer = bk::host::NormalizeIsbn(text);
  Trace("ISBNChkFunc", text, answer);
  bk::host::RunTally& run = bk::host::CurrentRun();
  ++run.code_checks;
  run.fetched.clear();
  if (answer.empty()) run.rejected.push_back(bk::AnsiToUtf8(text));
  return answer.c_str();
}

BOOL __stdcall InternetConnectFunc(const char* address) {
  static int calls = 0;
  const int offline_from = bk::host::HostOptions().offline_from;
  const bool connected = offline_from == 0 || ++calls < offline_from;
  Trace("InternetConnectFunc", address != nullptr ? address : "", connected ? "true" : "false");
  if (!connected) bk::host::CurrentRun().connection_refused = true;
  return connected;
}

BOOL __stdcall HTTPDownloadFunc(const char* path, const char* address) {
  const bk::host::Options& options = bk::host::HostOptions();
  static int downloads = 0;
  ++downloads;
  if (!options.hold_dir.empty()) bk::host::HoldDownload(options.hold_dir, downloads);
  if (options.download_delay_ms > 0) Sleep(options.download_delay_ms);
  const std::string target = path != nullptr ? path : "";
  const std::string source = address != nullptr ? address : "";
  const std::string failure =
      options.pages_dir.empty()
          ? bk::host::FetchAddress(bk::host::RedirectAddress(source, bk::site::kPageHost, options.redirect_base),
                                   target)
          : bk::host::CopyLocalPage(options.pages_dir, source, target);
  Trace("HTTPDownloadFunc", source, failure.empty() ? "ok" : "failed");
  bk::host::RunTally& run = bk::host::CurrentRun();
  if (failure.empty()) {
    run.fetched = source;
    return TRUE;
  }
  // Every failed download is told; a code is without a page when the first
  // download of its page failed (the second is only asked after a good one).
  bk::host::Write(bk::platform::Stream::kErr, bk::FillPlaces(bk::host::kDownloadFailed, {bk::AnsiToUtf8(source), failure}));
  if (run.fetched != source) {
    run.no_page.push_back(bk::FillPlaces(bk::host::kCodeWithoutPage, {bk::host::CodeInAddress(source), failure}));
  }
  return FALSE;
}

// Exported under the names of the services the lookup plug-in binds but never
// calls.
int __stdcall UnusedService() { return 0; }

}  // extern "C"
