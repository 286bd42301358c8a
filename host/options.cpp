#include "host/options.h"

namespace bk::host {

Options& HostOptions() {
  static Options options;
  return options;
}

void Write(platform::Stream stream, std::string_view utf8) {
  platform::WriteText(stream, utf8, HostOptions().file_text);
}

}  // namespace bk::host
