#include "text/command_line.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "text/utf8.h"

namespace bk {
namespace {

// A console shows each byte of code page 932 in one column.
std::size_t Columns(std::string_view utf8) { return Utf8ToAnsi(utf8).size(); }

std::string_view WithoutTrailingSpaces(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

bool AsksForHelp(std::string_view argument) { return argument == "--help" || argument == "-h" || argument == "/?"; }

UsageReply HelpReply(std::string text) { return {platform::Stream::kOut, std::move(text), 0}; }

UsageReply MistakeReply(std::string text, int status) { return {platform::Stream::kErr, std::move(text), status}; }

int WriteReply(const UsageReply& reply, platform::FileText file_text) {
  platform::WriteText(reply.stream, reply.text, file_text);
  return reply.status;
}

std::string ExitStatusList(std::string_view heading, const std::vector<ExitStatusMeaning>& statuses,
                           std::string_view between, std::string_view end) {
  std::vector<std::string> entries;
  std::size_t total = Columns(heading);
  std::vector<std::size_t> widths;  // each entry with the between or end after it
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    entries.push_back(std::to_string(statuses[i].status) + " " + std::string(statuses[i].meaning));
    widths.push_back(Columns(entries.back()) + Columns(i + 1 < statuses.size() ? between : end));
    total += widths.back();
  }
  const std::string_view at_break = WithoutTrailingSpaces(between);
  std::size_t break_after = entries.size();  // no break
  std::size_t narrowest = SIZE_MAX;
  std::size_t first = Columns(heading);
  for (std::size_t k = 0; k + 1 < entries.size(); ++k) {
    first += widths[k];
    const std::size_t wider = std::max(first - Columns(between) + Columns(at_break), total - first);
    if (wider < narrowest) break_after = k, narrowest = wider;
  }
  std::string out(heading);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out += entries[i];
    if (i + 1 < entries.size()) out += i == break_after ? std::string(at_break) + "\n" : std::string(between);
  }
  return out + std::string(end) + "\n";
}

}  // namespace bk
