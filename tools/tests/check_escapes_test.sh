#!/usr/bin/env bash
# The escape check passes on the repository and fails, naming file and line,
# on a small tree where a byte escape that reads as Japanese text has no
# comment, or a comment that no longer says what the bytes read as.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/tests/planted_tree.sh"
python3 "$root/tools/check-escapes.py" "$root"

tree=$(mktemp -d); trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{page,text,plugin,page/tests}
# Each line of page/a.cpp is one case; only lines 2, 3, 8 and 10 are wrong.
cat > "$tree/page/a.cpp" <<'CPP'
constexpr std::string_view kTitleWord = "\x8f\x91\x96\xbc";  // 書名
constexpr std::string_view kNoComment = "\x8f\x91\x96\xbc";
constexpr std::string_view kStale = "\x8fo\x94\xc5\x8e\xd0\x96\xbc";  // 出版年月
// 分類
constexpr std::string_view kAbove = "\x95\xaa\x97\xde";
constexpr std::string_view kMark = "\xEF\xBB\xBF", kMasked = "\x81\x83!--", kLead = "\x81";
bool Other(std::string_view n) { return n != "\x91\xbc" /* 他 */ && n != "\x82\xd9\x82\xa9" /* ほか */; }
constexpr std::string_view kHalfWidth = "\xba\xd0\xaf\xb8";
constexpr std::string_view kJoined = "\x83" "C\x83\x89\x83X\x83g";  // イラスト
constexpr std::string_view kEnglish = "\x95\xb6\x8c\xc9";  // the paperback word
CPP
# Joined across lines, the comment wrong in its second half; and a quote
# character before a string.
cat > "$tree/text/b.cpp" <<'CPP'
// ページなし
constexpr char kJoinedLines[] = "\x83y\x81["
                                "\x83W\x82\xa0\x82\xe8";
const char* Quote(char c) { return c == '"' ? "\x81\x68" : ""; }  // ”
CPP
printf 'constexpr std::string_view kData = "\\x8f\\x91\\x96\\xbc";\n' > "$tree/page/tests/c_test.cpp"
check_planted "$root/tools/check-escapes.py" "$tree"
expect 'page/a.cpp:2: the bytes read as "書名" in code page 932, and no comment'
expect 'page/a.cpp:3: the bytes read as "出版社名" in code page 932, but the comment says "出版年月"'
expect 'page/a.cpp:8: the bytes read as "ｺﾐｯｸ" in code page 932, and no comment'
expect 'page/a.cpp:10: the bytes read as "文庫" in code page 932, and no comment'
expect 'text/b.cpp:2: the bytes read as "ページあり" in code page 932, but the comment says "ページなし"'
expect '5 byte escape(s) without a comment that gives the text they read as'
[ "$(grep -c ': the bytes read as' <<<"$out")" -eq 5 ] || { echo "more than the planted five:"; echo "$out"; exit 1; }
echo "escape check: ok"
