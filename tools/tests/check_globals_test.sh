#!/usr/bin/env bash
# The globals check passes on the repository and fails, naming file and line,
# on a small tree that plants each kind of mutable global it catches beside
# constants, types, functions and locals that it must let pass.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/tests/planted_tree.sh"
python3 "$root/tools/check-globals.py" "$root"

tree=$(mktemp -d); trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{record,contributors,page,text,plugin,title/tests}
cat > "$tree/record/a.h" <<'SRC'
#pragma once
namespace bk {
struct TBase { int fields[66] = {}; };
extern TBase Book;
extern const int kFieldCount;
}  // namespace bk
SRC
cat > "$tree/contributors/b.cpp" <<'SRC'
namespace bk {
namespace {
DictionaryText Held;
constexpr std::string_view kFile = "AuthDB.dat";  // "not; a {statement}"
}  // namespace
bool Load(DictionaryText& held, std::string_view dir);
}  // namespace bk
SRC
cat > "$tree/page/c.cpp" <<'SRC'
static bool stop_requested = false;
thread_local int depth;
static const std::vector<int> kTable = {1, 2, 3};
struct Counts {
  int lines = 0;
  static int made;
  std::string name{"x"};
} counts;
enum class Kind { A, B };
using Lines = std::vector<std::string>;
SRC
cat > "$tree/text/d.cpp" <<'SRC'
/* a comment: int not_a_variable; */
const char* kName = "x";
const char* const kFixed = "y";
inline constexpr const char* kNames[] = {"a", "b"};
std::string Upper(std::string_view text) {
  static std::string cache;
  static const std::string kEmpty;
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c & ~0x20);
  return out;
}
const Table& Tables() {
  static Table tables;  // check-globals: memo of a fixed mapping
  return tables;
}
void Sort(std::vector<int>& v, bool (*less)(int, int));
void (*on_stop)() = nullptr;
SRC
printf 'int count_in_test = 0;\n' > "$tree/title/tests/e_test.cpp"
printf 'namespace bk {\nTBase Book;\nbool StopRequested = false;\n}\n' > "$tree/plugin/module_state.cpp"
check_planted "$root/tools/check-globals.py" "$tree"
expect 'record/a.h:4: namespace-scope mutable variable: extern TBase Book'
expect 'contributors/b.cpp:3: namespace-scope mutable variable: DictionaryText Held'
expect 'page/c.cpp:1: namespace-scope mutable variable: static bool stop_requested = false'
expect 'page/c.cpp:2: namespace-scope mutable variable: thread_local int depth'
expect 'page/c.cpp:6: static mutable variable: static int made'
expect 'page/c.cpp:8: namespace-scope mutable variable: struct Counts {} counts'
expect 'text/d.cpp:2: namespace-scope mutable variable: const char* kName = ""'
expect 'text/d.cpp:6: static mutable variable: static std::string cache'
expect 'text/d.cpp:17: namespace-scope mutable variable: void (*on_stop)() = nullptr'
expect 'title/tests/e_test.cpp:1: namespace-scope mutable variable: int count_in_test = 0'
expect '10 mutable global(s) outside plugin/'
echo "globals check: ok"
