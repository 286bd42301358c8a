// The option file work_dir + "pelto.dat": title mode, label keywords and the
// category switch.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/key_automaton.h"

namespace bk {

inline constexpr std::string_view kOptionFile = "pelto.dat";
inline constexpr std::string_view kTitleModeKey = "VORNA3=";
inline constexpr std::string_view kKeywordKey = "VORNA2=";
inline constexpr std::string_view kCategoryKey = "VORNA1=";

// What the option file sets, worked out once per parse: a page asks for the
// keywords at every series line and for the category switch at every
// category marker.
struct Options {
  bool present = false;             // the option file exists
  std::vector<std::string> lines;   // its lines, in file order
  std::string title_mode = "0";     // value of the last "VORNA3=" line
  bool category_enabled = false;    // some "VORNA1=" line has the value "1"
  // The non-empty keywords of the "VORNA2=" lines (LabelKeyword), as wide
  // text.
  KeyAutomaton<char16_t> keywords{{}};
};

// Reads work_dir + "pelto.dat". Throws platform::FileError when the file
// exists but cannot be read: a silently ignored title mode would give wrong
// lines for the whole batch.
Options ReadOptions(std::string_view work_dir);
// The options of an option file's bytes.
Options ParseOptions(std::string_view bytes);
// Whether a "VORNA2=" keyword occurs in the series text, ignoring case and
// width.
bool MatchesLabelKeyword(const Options& options, std::string_view series_text);
// Whether some "VORNA1=" line has the value "1".
inline bool CategoryEnabled(const Options& options) { return options.category_enabled; }

// The value a line gives a key: the whole line with every occurrence of the
// key removed, nothing trimmed; nullopt when the line does not hold the key.
std::optional<std::string> OptionValue(std::string_view line, std::string_view key);
// The keyword of a "VORNA2=" line as the series text is searched for it:
// upper-cased, half-width, full-width spaces made half-width.
std::string LabelKeyword(std::string_view line);

}  // namespace bk
