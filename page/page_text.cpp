#include "page/page_text.h"

#include <cstring>

#include "text/find_byte.h"
#include "text/lead_byte.h"
#include "text/lines.h"

namespace bk {
namespace {

constexpr std::string_view kAmp = "&amp;";

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::memcmp(text.data(), prefix.data(), prefix.size()) == 0;
}

// Whether the text ends on a character boundary. Every byte that is no lead
// byte ends a character, whether it stands alone or trails one; after the
// last such byte the lead bytes pair up, so an odd run of them leaves the
// last one waiting for its trail byte. '&' is no lead byte, so a walk back
// from one '&' stops at the one before it at the latest.
bool EndsOnBoundary(std::string_view text) {
  std::size_t run = 0;
  while (run < text.size() && IsLeadByte(static_cast<unsigned char>(text[text.size() - 1 - run]))) ++run;
  return run % 2 == 0;
}

// What the passes after the "&amp;" pass make of a '&' followed by
// `after`: the replacement and how many bytes of `after` it takes, or an
// empty replacement when they leave the '&' alone.
struct Decoded {
  std::string_view replacement;
  std::size_t taken = 0;
};
Decoded DecodeLater(std::string_view after) {
  if (StartsWith(after, "quot;")) return {"\x81h", 5};  // ”
  if (StartsWith(after, "lt;")) return {"<", 3};
  if (StartsWith(after, "gt;")) return {">", 3};
  return {};
}

// The four entity passes of a page, in place: every "&amp;" by "&", then
// every "&quot;" by "”", every "&lt;" by "<" and every "&gt;" by ">", each
// pass over the result of the one before and each replacing only
// occurrences that start on a character boundary.
//
// They run in one walk from '&' to '&'. A replacement is a whole character
// for whole characters, so every boundary stays where it was and a '&' on a
// boundary in one pass's text is on one in every other's. The "&amp;" pass
// resumes after each "&", so the "&" it leaves is the only new '&' any pass
// sees, and only in the later passes: those decode it together with what
// follows it. The later passes neither create nor break each other's
// entities: each puts a whole character, without a '&', in place of one.
// The output is never longer than what it was made of, so it is written over
// the bytes already read; what lies before a '&' is moved down first, so
// that its boundary can be judged on the text before it.
void DecodeEntities(std::string& text) {
  char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t in = 0;   // next byte to read
  std::size_t out = 0;  // end of what is written
  const auto keep = [&](std::size_t end) {
    if (out != in) std::memmove(data + out, data + in, end - in);
    out += end - in;
    in = end;
  };
  const auto put = [&](std::string_view bytes, std::size_t consumed) {
    std::memcpy(data + out, bytes.data(), bytes.size());
    out += bytes.size();
    in += consumed;
  };
  // Bytes from `in` on are as read, so the search never sees written ones.
  const std::string_view read(data, size);
  for (std::size_t hit; (hit = FindByte(read, '&', in)) != std::string_view::npos;) {
    keep(hit);
    const std::string_view rest(data + in, size - in);
    if (!EndsOnBoundary(std::string_view(data, out))) {
      keep(in + 1);
      continue;
    }
    // After "&amp;" the later passes see the "&" it leaves and what follows.
    const bool amp = StartsWith(rest, kAmp);
    const std::size_t head = amp ? kAmp.size() : 1;
    const Decoded later = DecodeLater(rest.substr(head));
    if (!later.replacement.empty()) {
      put(later.replacement, head + later.taken);
    } else if (amp) {
      put("&", head);
    } else {
      keep(in + 1);
    }
  }
  keep(size);
  text.resize(out);
}

}  // namespace

PageText::PageText(std::string bytes) : bytes_(std::move(bytes)) {
  DecodeEntities(bytes_);
  lines_ = SplitLines(bytes_);
}

}  // namespace bk
