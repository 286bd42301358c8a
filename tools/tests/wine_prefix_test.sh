#!/usr/bin/env bash
# tools/wine-prefix.sh with the cache, on stand-ins for Wine's programs that
# make a small prefix and count how often one was made: the first build tree
# makes the prefix and keeps it; the next one copies it, also beside a new
# Wine whose cache entry is apart; a cached prefix cut short, or missing its
# listing, is made anew; a tree whose prefix lost only its locale keeps its
# prefix; no cache folder, no copy.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
# wineboot makes a prefix of two registry files and a larger DLL; every call
# is counted. wine (reg add) and wineserver do nothing.
cat > "$work/bin/wineboot" <<'STUB'
#!/bin/sh
echo made >> "$BK_STUB_COUNT"
mkdir -p "$WINEPREFIX/drive_c/windows/system32" "$WINEPREFIX/dosdevices"
echo system > "$WINEPREFIX/system.reg"; echo user > "$WINEPREFIX/user.reg"
head -c 65536 /dev/zero > "$WINEPREFIX/drive_c/windows/system32/kernel32.dll"
ln -sfn ../drive_c "$WINEPREFIX/dosdevices/c:"
# A folder that held many files: larger than its copy, which holds none.
mkdir -p "$WINEPREFIX/drive_c/windows/temp"
for i in $(seq 300); do : > "$WINEPREFIX/drive_c/windows/temp/a-file-with-a-rather-long-name-$i"; done
rm -f "$WINEPREFIX/drive_c/windows/temp/"*
STUB
printf '#!/bin/sh\nexit 0\n' > "$work/bin/wine"
# The installed versions, as dpkg tells them.
printf '#!/bin/sh\necho "wine32 ${BK_STUB_WINE:-8.0}"\n' > "$work/bin/dpkg-query"
cp "$work/bin/wine" "$work/bin/wineserver"
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" BK_STUB_COUNT="$work/count" BK_CACHE_DIR="$work/cache"
: > "$work/count"
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
made() { wc -l < "$work/count"; }
prefix() { "$root/tools/wine-prefix.sh" "$work/$1" || fail "$1: exit status $?"; }
whole() { [ -f "$work/$1/.bk-ready" ] && [ -s "$work/$1/user.reg" ] && [ -d "$work/$1-locale/ja_JP.SJIS" ] &&
          [ "$(stat -c %s "$work/$1/drive_c/windows/system32/kernel32.dll")" = 65536 ]; }

prefix one
[ "$(made)" = 1 ] || fail "the first tree: $(made) prefixes made, want 1"
whole one || fail "the first tree's prefix is not whole"
entry=$(ls -d "$work/cache"/wineprefix-* | grep -v -e '-locale$' -e '\.listing$')
[ -f "$entry.listing" ] || fail "no listing beside the cached prefix"

prefix two
[ "$(made)" = 1 ] || fail "the second tree made a prefix instead of copying the cache"
whole two || fail "the copied prefix is not whole"
[ -z "$(ls -d "$work"/two.partial.* 2>/dev/null)" ] || fail "a partial copy was left behind"

# A copy cut short: one file smaller than when it was made.
head -c 100 /dev/zero > "$entry/drive_c/windows/system32/kernel32.dll"
prefix three
[ "$(made)" = 2 ] || fail "a cached prefix cut short was used"
whole three || fail "the prefix made after a damaged cache is not whole"
prefix four
[ "$(made)" = 2 ] || fail "the cache made anew was not used"
whole four || fail "the prefix copied from the cache made anew is not whole"

# A cache that was being written when its maker stopped: no listing yet.
rm "$entry.listing"
prefix five
[ "$(made)" = 3 ] || fail "a cache without its listing was used"

# A prefix that lost its locale keeps what its programs wrote.
echo written > "$work/five/drive_c/mine.txt"
rm -rf "$work/five-locale"
prefix five
[ "$(made)" = 3 ] && [ -f "$work/five/drive_c/mine.txt" ] && whole five ||
  fail "a prefix without its locale was made anew instead of getting its locale"

# Another Wine: a cache entry of its own, the first one kept.
BK_STUB_WINE=9.0 prefix seven
[ "$(made)" = 4 ] || fail "another Wine's tree did not make its own prefix"
[ "$(ls -d "$work/cache"/wineprefix-*.listing | wc -l)" = 2 ] || fail "not one cache entry per Wine"
BK_STUB_WINE=9.0 prefix eight
[ "$(made)" = 4 ] || fail "another Wine's cache entry was not used"

# No cache: every tree makes its own.
BK_CACHE_DIR= prefix six
[ "$(made)" = 5 ] || fail "without a cache the prefix was not made"
whole six || fail "the prefix made without a cache is not whole"

[ "$fails" -eq 0 ] || exit 1
echo "wine-prefix: made, kept, copied and made anew as expected"
