#include "plugin/plugin_info.h"

#include <algorithm>
#include <cstring>

#include "plugin/messages.h"
#include "plugin/product.h"
#include "record/site.h"
#include "text/ansi_text.h"
#include "text/fill_places.h"

namespace bk {

PluginInfo GetPluginInfo() {
  return PluginInfo{
      "DownlaodFunc",
      FillPlaces(AnsiText<plugin_text::kDescription>(), {site::kDomain}),
      std::string("Book lookup plug-in - written by ") + product::kAuthors,
      product::kVersion,
      "3",
  };
}

void CopyInfoText(char* buffer, std::uint32_t size, const std::string& text) {
  const std::size_t capacity = size & 0xFFFFu;  // a 16-bit size in a 32-bit slot
  if (buffer == nullptr || capacity == 0) return;
  const std::size_t length = std::min(text.size(), capacity - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

}  // namespace bk
