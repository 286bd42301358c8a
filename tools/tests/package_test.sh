#!/usr/bin/env bash
# The release package as a user gets it: CPack makes the zip, which is
# unpacked into an empty folder.
#   contents: exactly the files the guide names, each named in readme.txt and
#             readme-en.txt, both guides for Notepad, the samples in code
#             page 932 with CR LF (no Wine needed);
#   lookup:   the stand-in host, copied in beside the packaged DLL with the
#             sample Setting.ini, looks the sample site's books up with
#             samples\ as the working folder, and every sample file must show
#             in the books it finds; the packaged inspect-page.exe then reads a
#             page there (under Wine; exit 77, skipped, where it cannot run).
#   package_test.sh contents|lookup BUILD_DIR VERSION HOST_EXE WINEPREFIX PROGRAM...
# PROGRAM...: the file names of the programs the package must hold.
set -euo pipefail
mode="$1" build="$2" version="$3" host_exe="$4"
export BK_WINEPREFIX="$5"
shift 5
programs=("$@")
root="$(cd "$(dirname "$0")/../.." && pwd)"
if [ "$mode" = lookup ]; then
  "$root/tools/wine-run.sh" --check || exit 77  # skipped: no 32-bit Wine here
fi
work="$(pwd)/package-$mode"
rm -rf "$work" && mkdir -p "$work/unpacked"
win() { printf 'Z:%s' "$1" | tr / '\\'; }
fail() { echo "FAIL: $*"; for f in "$work"/*.txt; do echo "--- $(basename "$f")"; cat "$f"; done; exit 1; }

zip="$work/cpack/booklookup-$version-win32.zip"
cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.txt" 2>&1 || fail "cpack failed"
[ -f "$zip" ] || fail "no $(basename "$zip")"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
unpacked="$work/unpacked"

# Exactly these files, and the licence when the project has one.
listing=$(cd "$unpacked" && find . -type f | sed 's|^\./||' | sort)
license=()
[ -f "$root/LICENSE" ] && license=(LICENSE)
expected=$(printf '%s\n' "${programs[@]}" ${license[@]+"${license[@]}"} readme.txt readme-en.txt samples/AuthDB.dat samples/LabelsDB.dat \
           samples/PubDB.dat samples/Setting.ini samples/pelto.dat | sort)
[ "$listing" = "$expected" ] || fail "the package holds:"$'\n'"$listing"

# readme.txt is the Japanese guide and readme-en.txt the English one, UTF-8
# with a byte-order mark and CR LF only; each names every file of the
# package, as Windows writes its path.
for guide in readme.txt:guide.ja.md readme-en.txt:guide.md; do
  txt="${guide%%:*}" md="${guide#*:}"
  [ "$(head -c 3 "$unpacked/$txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$txt has no byte-order mark"
  [ "$(tail -c +4 "$unpacked/$txt" | tr -d '\r' | cmp - "$root/docs/$md" && echo same)" = same ] ||
    fail "$txt is not docs/$md"
  [ "$(grep -c $'[^\r]$' "$unpacked/$txt" || true)" = 0 ] || fail "$txt has a line without CR LF"
  head -1 "$unpacked/$txt" | grep -q "booklookup $version " || fail "$txt: the title does not name version $version"
  for file in $listing; do
    grep -qF "$(printf '%s' "$file" | tr / '\\')" "$unpacked/$txt" || fail "$txt does not name $file"
  done
done
# The samples are code page 932 with CR LF.
for f in "$unpacked"/samples/*; do
  iconv -f CP932 -t UTF-8 "$f" >/dev/null || fail "$(basename "$f") is not code page 932"
  [ "$(grep -c $'[^\r]$' "$f" || true)" = 0 ] || fail "$(basename "$f") has a line without CR LF"
done
if [ "$mode" = contents ]; then
  echo "package $(basename "$zip"): $(echo $listing)"
  exit 0
fi

# The host keeps Setting.ini in its own folder; the run reads it from there.
cp "$host_exe" "$unpacked/kuraloq.exe"
cp "$unpacked/samples/Setting.ini" "$unpacked/Setting.ini"
"$root/tools/wine-run.sh" "$(win "$unpacked/kuraloq.exe")" --utf8 --pages "$(win "$root/sample-site")" \
  --codes "$(win "$root/sample-site/codes.txt")" "$(win "$unpacked/booklookup.dll")" "$(win "$unpacked/samples")" \
  >"$work/output.txt" 2>"$work/stderr.txt" || fail "the host failed"

# The value of a field of the book with this title, as the host prints it.
field() {
  awk -v title="$1" -v name="$2" '
    /^Book [0-9]+$/ { in_book = 0 }
    { value = $0; sub(/^ *[0-9]+ +[^ ]+ +[^ ]+ /, "", value); sub(/^ +/, "", value) }
    $2 == "Title" && value == title { in_book = 1 }
    in_book && $2 == name { print value; exit }' "$work/output.txt"
}
expect() {
  local got
  got=$(field "$1" "$2")
  [ "$got" = "$3" ] || fail "$1: $2 is '$got', not '$3' ($4)"
}
expect 月夜の図書館 Author1Reading みずのちとせ "a reading from AuthDB.dat"
expect 月夜の図書館 Author2Reading たかだゆう "the second author's reading from AuthDB.dat"
expect 港町の天気図 Author1 "佐伯 遼" "a name rewritten by AuthDB.dat"
expect 港町の天気図 Author1Extra 気象予報士 "the extra text of AuthDB.dat"
expect 風の通り道 Author1Reading "まりｰ･ろｰず" "a half-width katakana key of AuthDB.dat"
expect 風の通り道 Author2 "川村ニナ（訳）" "a key with a role suffix in AuthDB.dat"
expect 風の通り道 Publisher 青空書房 "a publisher from PubDB.dat for a page without one"
expect 山小屋のスープ帖 Publisher みどり舎 "the page's publisher stands over PubDB.dat"
expect 港町の天気図 Label 潮見BOOKS "a label from LabelsDB.dat"
expect 風の通り道 Label あおぞら文庫 "a label from LabelsDB.dat for a page without one"
expect 月夜の図書館 Label あおぞら文庫 "a label LabelsDB.dat does not know"
expect 月夜の図書館 Category '文芸/小説$$' "the category switched on in pelto.dat (its line break kept as \$\$)"
expect 月夜の図書館 TaxMode 1 "TaxSet of Setting.ini"
expect 月夜の図書館 TaxMode2 1 "TaxSet of Setting.ini"
expect 月夜の図書館 ReadState 未読 "ReadSet of Setting.ini"
expect 月夜の図書館 PurchaseState 購入 "PurachaseSet of Setting.ini"
grep -q "result.txt: $(grep -c . "$root/sample-site/codes.txt") book(s)" "$work/output.txt" || fail "not every book"

# The packaged page inspector, on the page without a publisher.
"$root/tools/wine-run.sh" "$(win "$unpacked/inspect-page.exe")" --utf8 --isbn 9784991234910 \
  "$(win "$root/sample-site/9784991234910.html")" "$(win "$unpacked/samples")" >"$work/inspect.txt" 2>&1 ||
  fail "inspect-page.exe failed"
grep -qE '^ *[0-9]+ Publisher +出版社 +青空書房' "$work/inspect.txt" || fail "inspect-page.exe: no publisher from PubDB.dat"
grep -qE '^ *[0-9]+ Author1Reading +著者1の読み +まりー・ろーず' "$work/inspect.txt" || fail "inspect-page.exe: no reading from AuthDB.dat"
echo "package $(basename "$zip"): $(echo $listing) — every sample file took effect"
