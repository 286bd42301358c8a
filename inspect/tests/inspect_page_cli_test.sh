#!/usr/bin/env bash
# inspect-page's exit statuses and messages, one case a line: natively, or
# the Windows build under Wine when a Wine prefix is given.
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
  inspect=("$root/tools/wine-run.sh" --no-display "$1")
  path() { printf 'Z:%s' "$1" | tr / '\\'; }
else
  inspect=("$1")
  path() { printf '%s' "$1"; }
fi

sample="$root/sample-site/9784991234507.html"
fixtures="$root/page/tests/fixtures/inspect"
iconv -f CP932 -t UTF-8 "$sample" >"$work/utf8.html"
sed 's/charset=Shift_JIS/charset=EUC-JP/' "$sample" >"$work/euc-declared.html"

cli_check 0 'out:^ 1 Title +月夜の図書館' 'out:^run log: 取得' '!err:warning' -- "${inspect[@]}" "$(path "$sample")"
cli_check 4 'err:^inspect-page: cannot read .*missing\.html: .+' -- "${inspect[@]}" "$(path "$work/missing.html")"
cli_check 4 'err:^inspect-page: cannot read .*: it is a folder' -- "${inspect[@]}" "$(path "$work")"
# A page the run log calls 書名なし (the kept pages are such pages).
cli_check 1 'out:^no item title on this page' 'out:^run log: 書名なし' -- "${inspect[@]}" "$(path "$fixtures/no_title.html")"
cli_check 2 'err:^inspect-page: there is no working folder .*nowhere' -- \
  "${inspect[@]}" "$(path "$sample")" "$(path "$work/nowhere")"
# Parsed as the plug-in would, with a warning.
cli_check 0 'err:^inspect-page: warning: .*utf8\.html: it is UTF-8 text' 'out:^result line:' -- \
  "${inspect[@]}" "$(path "$work/utf8.html")"
cli_check 0 'err:^inspect-page: warning: .*it declares charset=EUC-JP' 'out:^ 1 Title +月夜の図書館' -- \
  "${inspect[@]}" "$(path "$work/euc-declared.html")"
cli_check 0 'out:^usage: inspect-page ' 'out:^Exit status: ' -- "${inspect[@]}" --help
cli_check 2 'err:^inspect-page: unknown option --frobnicate ' -- "${inspect[@]}" --frobnicate "$(path "$sample")"
cli_check 2 'err:^inspect-page: --isbn needs a value' -- "${inspect[@]}" "$(path "$sample")" --isbn
if [ $# -lt 2 ]; then
  # A file that exists but cannot be read, also by root: its first bytes are
  # not mapped.
  ln -s /proc/self/mem "$work/unreadable.html"
  cli_check 4 'err:^inspect-page: cannot read .*unreadable\.html: .+' -- "${inspect[@]}" "$work/unreadable.html"
fi
cli_done inspect-page
