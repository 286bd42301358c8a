#include "host/command_line.h"

#include <climits>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "host/messages.h"
#include "platform/files.h"
#include "text/fill_places.h"
#include "text/utf8.h"

namespace bk::host {
namespace {

UsageReply Help() {
  const std::string statuses = ExitStatusList(kExitStatusHeading, kExitStatuses, "; ", ".");
  return HelpReply(FillPlaces(kUsage, {statuses}));
}

UsageReply Mistake(std::string_view message) {
  return MistakeReply(FillPlaces(kUsageMistake, {message}), kExitUsage);
}

// The number text gives, when it is one of at least least.
std::optional<int> NumberOf(const std::string& text, int least) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < least || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

UsageReply Failure(std::string_view message) {
  return MistakeReply(FillPlaces(kFailure, {message}), kExitUsage);
}

// The arguments are code page 932; the messages name them in UTF-8.
Parsed<Request> ParseCommandLine(int argc, char** argv) {
  Request request;
  Options& services = request.services;
  std::vector<std::string> positional;
  const std::map<std::string, std::string*> text_options = {
      {"--codes", &request.codes_file},       {"--pages", &services.pages_dir},
      {"--redirect", &services.redirect_base}, {"--result", &request.result_path},
      {"--nested-call", &services.nested_result}, {"--hold", &services.hold_dir}};
  const std::map<std::string, std::pair<int*, int>> number_options = {
      {"--offline-from", {&services.offline_from, 0}},
      {"--delay", {&services.download_delay_ms, 0}},
      {"--runs", {&request.runs, 1}}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto text = text_options.find(arg);
    const auto number = number_options.find(arg);
    if (AsksForHelp(arg)) {
      return Help();
    } else if (arg == "--trace") {
      services.trace = true;
    } else if (arg == "--post-quit") {
      request.post_quit = true;
    } else if (arg == "--log") {
      request.print_log = true;
    } else if (arg == "--utf8") {
      // Taken before the parse, so that its own errors are written so too.
    } else if ((text != text_options.end() || number != number_options.end()) && i + 1 == argc) {
      return Mistake(FillPlaces(kNeedsValue, {AnsiToUtf8(arg)}));
    } else if (text != text_options.end()) {
      *text->second = argv[++i];
    } else if (number != number_options.end()) {
      const auto [target, least] = number->second;
      const std::string value = argv[++i];
      const std::optional<int> n = NumberOf(value, least);
      if (!n) return Mistake(FillPlaces(kNeedsNumber, {arg, std::to_string(least), AnsiToUtf8(value)}));
      *target = *n;
    } else if (arg.rfind("--", 0) == 0) {
      return Mistake(FillPlaces(kUnknownOption, {AnsiToUtf8(arg)}));
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() < 2) return Mistake(kPluginAndFolderNeeded);
  request.plugin = positional[0];
  request.work_dir = positional[1];
  if (request.work_dir.empty()) return Mistake(kEmptyWorkDir);
  if (request.work_dir.back() != '\\' && request.work_dir.back() != '/') request.work_dir += '\\';
  if (request.result_path.empty()) request.result_path = request.work_dir + "result.txt";
  for (std::size_t i = 2; i < positional.size(); ++i) request.codes += positional[i] + "\r\n";
  return request;
}

std::optional<UsageReply> MissingFolder(const Options& services) {
  const std::pair<std::string_view, const std::string*> named[] = {{"--pages", &services.pages_dir},
                                                                    {"--hold", &services.hold_dir}};
  for (const auto& [option, folder] : named) {
    if (!folder->empty() && !platform::DirectoryExists(*folder)) {
      return Failure(FillPlaces(kNoSuchFolder, {option, AnsiToUtf8(*folder)}));
    }
  }
  return std::nullopt;
}

std::optional<UsageReply> ReadCodesFile(Request& request) {
  if (request.codes_file.empty()) return std::nullopt;
  try {
    request.codes = platform::ReadWholeFile(request.codes_file) + request.codes;
  } catch (const platform::FileError& error) {
    return Failure(FillPlaces(kCodesUnreadable, {AnsiToUtf8(error.what())}));
  }
  return std::nullopt;
}

}  // namespace bk::host
