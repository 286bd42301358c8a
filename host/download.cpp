#include "host/download.h"

#include <windows.h>
#include <wininet.h>

#include <string>

#include "host/messages.h"
#include "host/system_message.h"
#include "platform/files.h"
#include "text/fill_places.h"
#include "text/utf8.h"

namespace bk::host {
namespace {

constexpr DWORD kTimeoutMs = 30000;

// Closes a WinINet handle at scope end.
struct InternetHandle {
  HINTERNET handle;
  ~InternetHandle() {
    if (handle != nullptr) InternetCloseHandle(handle);
  }
};

void SetTimeouts(HINTERNET session) {
  DWORD timeout = kTimeoutMs;
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT,
                       INTERNET_OPTION_SEND_TIMEOUT}) {
    InternetSetOptionA(session, option, &timeout, sizeof timeout);
  }
}

// WinINet's reason for the last failed call. Its message table has the text
// where the system carries one; the common errors are named here otherwise.
std::string InternetFailure() {
  const DWORD error = GetLastError();
  static const struct {
    DWORD error;
    std::string_view meaning;
  } kMeanings[] = {
      {ERROR_INTERNET_TIMEOUT, kTimedOut},
      {ERROR_INTERNET_NAME_NOT_RESOLVED, kNameNotResolved},
      {ERROR_INTERNET_CANNOT_CONNECT, kCannotConnect},
      {ERROR_INTERNET_CONNECTION_ABORTED, kConnectionAborted},
      {ERROR_INTERNET_CONNECTION_RESET, kConnectionReset},
      {ERROR_INTERNET_INVALID_URL, kInvalidAddress},
      {ERROR_INTERNET_UNRECOGNIZED_SCHEME, kUnknownScheme},
      {ERROR_INTERNET_SEC_CERT_CN_INVALID, kCertificateForOtherName},
      {ERROR_INTERNET_SEC_CERT_DATE_INVALID, kCertificateExpired},
      {ERROR_INTERNET_INVALID_CA, kCertificateNotTrusted},
  };
  std::string_view meaning;
  for (const auto& known : kMeanings) {
    if (known.error == error) meaning = known.meaning;
  }
  return FillPlaces(kWinInetFailure, {ErrorReason(error, GetModuleHandleA("wininet.dll"), meaning)});
}

bool ReadAll(HINTERNET request, std::string& body) {
  char buffer[16384];
  for (;;) {
    DWORD read = 0;
    if (!InternetReadFile(request, buffer, sizeof buffer, &read)) return false;
    if (read == 0) return true;
    body.append(buffer, read);
  }
}

// A failed write leaves no file: it goes beside path and is moved into place.
std::string WriteWholeFile(std::string_view path, const std::string& bytes) {
  try {
    platform::WriteFileAtomically(path, bytes);
    return {};
  } catch (const platform::FileError& error) {
    return AnsiToUtf8(error.what());
  }
}

}  // namespace

std::string FetchAddress(std::string_view address, std::string_view path) {
  InternetHandle session{InternetOpenA("kuraloq", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0)};
  if (session.handle == nullptr) return InternetFailure();
  SetTimeouts(session.handle);
  const std::string url(address);
  InternetHandle request{InternetOpenUrlA(session.handle, url.c_str(), nullptr, 0,
                                          INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                              INTERNET_FLAG_NO_UI,
                                          0)};
  if (request.handle == nullptr) return InternetFailure();
  DWORD status = 0;
  DWORD size = sizeof status;
  if (!HttpQueryInfoA(request.handle, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr)) {
    return InternetFailure();
  }
  if (status != 200) return FillPlaces(kHttpStatus, {std::to_string(status)});
  std::string body;
  if (!ReadAll(request.handle, body)) return InternetFailure();
  return WriteWholeFile(path, body);
}

std::string CopyLocalPage(std::string_view folder, std::string_view address, std::string_view path) {
  const std::string_view code = CodeInAddress(address);
  if (code.empty()) return std::string(kNoCodeInAddress);
  std::string source(folder);
  if (!source.empty() && source.back() != '\\' && source.back() != '/') source += '\\';
  source += std::string(code) + ".html";
  const std::string target(path);
  if (CopyFileA(source.c_str(), target.c_str(), FALSE)) return {};
  const std::string reason = ErrorReason(GetLastError());
  return FillPlaces(kCannotCopy, {AnsiToUtf8(source), AnsiToUtf8(target), reason});
}

std::string_view CodeInAddress(std::string_view address) {
  const auto key = address.rfind("isbn=");
  return key == std::string_view::npos ? std::string_view() : address.substr(key + 5);
}

std::string RedirectAddress(std::string_view address, std::string_view page_host, std::string_view base) {
  if (base.empty() || address.substr(0, page_host.size()) != page_host) return std::string(address);
  return std::string(base) + std::string(address.substr(page_host.size()));
}

}  // namespace bk::host
