// The page file's bytes after the entity passes, split into lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

using PageLines = std::vector<std::string_view>;

// The entity passes run in place on the file's bytes and the lines point
// into them. Neither copyable nor movable, so the views stay valid for the
// object's lifetime.
class PageText {
 public:
  explicit PageText(std::string bytes);
  PageText(const PageText&) = delete;
  PageText& operator=(const PageText&) = delete;

  const PageLines& lines() const { return lines_; }
  // The decoded bytes, which every line lies in.
  std::string_view bytes() const { return bytes_; }

 private:
  std::string bytes_;
  PageLines lines_;
};

}  // namespace bk
