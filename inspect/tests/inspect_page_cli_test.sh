#!/usr/bin/env bash
# inspect-page's exit statuses, messages and field table, one case a line:
# natively, or the Windows build under Wine when a Wine prefix is given
# (asked for UTF-8, and once without, for the bytes a pipe gets).
#   inspect_page_cli_test.sh INSPECT_PAGE [WINEPREFIX]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=../../testsupport/cli_check.sh
. "$root/testsupport/cli_check.sh"
work="$(pwd)/inspect-page-cli"
rm -rf "$work" && mkdir -p "$work"

if [ $# -ge 2 ]; then
  export BK_WINEPREFIX="$2"
  "$root/tools/wine-run.sh" --check || exit 77  # skipped: no 32-bit Wine here
  plain=("$root/tools/wine-run.sh" --no-display "$1")
  inspect=("${plain[@]}" --utf8)
  path() { printf 'Z:%s' "$1" | tr / '\\'; }
else
  inspect=("$1")
  path() { printf '%s' "$1"; }
fi

sample="$root/sample-site/9784991234507.html"
fixtures="$root/page/tests/fixtures/inspect"
iconv -f CP932 -t UTF-8 "$sample" >"$work/utf8.html"
sed 's/charset=Shift_JIS/charset=EUC-JP/' "$sample" >"$work/euc-declared.html"

# The help, the errors and the field table, in Japanese; paths as given
# (on Windows with backslashes).
cli_check 0 'out:^ 列 項目 +項目名 +値$' 'out:^  2 Title +書名 +月夜の図書館$' 'out:^ 22 Price +価格 +[0-9]+$' \
  'out:^結果の行:$' 'out:^booklookup-log.txt での扱い: 取得$' '!err:.' -- "${inspect[@]}" "$(path "$sample")"
cli_check 4 'err:^inspect-page: ページ「.*missing\.html」がありません。$' -- "${inspect[@]}" "$(path "$work/missing.html")"
cli_check 4 'err:^inspect-page: 「.*inspect-page-cli」はフォルダーです。保存した商品ページのファイルを指定してください。$' -- \
  "${inspect[@]}" "$(path "$work")"
# A page the run log calls 書名なし (the kept pages are such pages).
cli_check 1 'out:^このページには書名がないので、プラグインはこの本の行を書きません。$' \
  'out:^booklookup-log.txt での扱い: 書名なし$' -- "${inspect[@]}" "$(path "$fixtures/no_title.html")"
cli_check 2 'err:^inspect-page: 作業フォルダー「.*nowhere[/\\]」がありません。（使い方は inspect-page --help で表示されます）$' -- \
  "${inspect[@]}" "$(path "$sample")" "$(path "$work/nowhere")"
# Parsed as the plug-in would, with a warning.
cli_check 0 'err:^inspect-page: 注意: 「.*utf8\.html」はUTF-8 のテキストです' 'out:^結果の行:$' -- \
  "${inspect[@]}" "$(path "$work/utf8.html")"
cli_check 0 'err:^inspect-page: 注意: 「.*」はcharset=EUC-JP と宣言しています' 'out:^  2 Title +書名 +月夜の図書館$' -- \
  "${inspect[@]}" "$(path "$work/euc-declared.html")"
for help in --help -h '/?'; do
  cli_check 0 'out:^使い方: inspect-page ' 'out:^  --utf8 ' 'out:^終了コード: ' -- "${inspect[@]}" "$help"
done
cli_check 2 'err:^inspect-page: 「--frobnicate」という指定はありません。' -- "${inspect[@]}" --frobnicate "$(path "$sample")"
cli_check 2 'err:^inspect-page: --isbn の後ろに値を書いてください。' -- "${inspect[@]}" "$(path "$sample")" --isbn
cli_check 2 'err:^inspect-page: 調べる商品ページのファイルを指定してください。' -- "${inspect[@]}"
cli_check 2 'err:^inspect-page: ページと作業フォルダーは一つずつ指定します。「x」は余分です。' -- \
  "${inspect[@]}" "$(path "$sample")" "$(path "$work")" x
if [ $# -lt 2 ]; then
  # A file that exists but cannot be read, also by root: its first bytes are
  # not mapped.
  ln -s /proc/self/mem "$work/unreadable.html"
  cli_check 4 'err:^inspect-page: ページ「.*unreadable\.html」が読めません（.+）。$' -- "${inspect[@]}" "$work/unreadable.html"
else
  # Windows paths are shown with backslashes, whichever separator was typed.
  cli_check 2 'err:作業フォルダー「Z:\\.*\\nowhere\\」がありません' -- \
    "${inspect[@]}" "$(path "$sample")" "Z:$work/nowhere"
  # Without --utf8 a pipe gets code page 932, as type and findstr read it.
  "${plain[@]}" "$(path "$sample")" | iconv -f CP932 -t UTF-8 | grep -q '^結果の行:' ||
    { echo "FAIL: without --utf8 the pipe did not get code page 932"; cli_failures=$((cli_failures + 1)); }
fi
cli_done inspect-page
