#!/usr/bin/env bash
# Runs check-data on every fixture folder and compares what it prints and its
# exit status with the folder's expected.txt and exit. A folder's args file
# (UTF-8, one argument a line) asks a question; the folder is always the last
# argument. Then the command line's mistakes.
#   fixtures_test.sh PROGRAM                 the native build
#   fixtures_test.sh --wine WINEPREFIX PROGRAM
#       the Windows build under Wine, asked for UTF-8 (--utf8), which ends
#       its lines with CR LF in a pipe. Its arguments stay UTF-8: Wine reads a Unix command line as
#       UTF-8 under the Shift_JIS locale that wine-run.sh sets, and hands the
#       program the same characters a Windows console would
# With BK_UPDATE_EXPECTED=1 the expected files are written instead.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
absolute() { printf '%s/%s' "$(cd "$(dirname "$1")" && pwd)" "$(basename "$1")"; }
run=()
if [ "$1" = "--wine" ]; then
  "$root/tools/wine-run.sh" --check || exit 77  # skipped: no 32-bit Wine here
  export BK_WINEPREFIX="$2"
  run=("$root/tools/wine-run.sh" --no-display "$(absolute "$3")" --utf8)
else
  run=("$(absolute "$1")")
fi
cd "$root/check-data/tests/fixtures"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for dir in */; do
  name="${dir%/}"
  args=()
  if [ -f "$name/args" ]; then
    while IFS= read -r arg; do args+=("$arg"); done < "$name/args"
  fi
  actual=$("${run[@]}" "${args[@]}" "$name" 2>&1 | tr -d '\r'; echo "exit ${PIPESTATUS[0]}")
  status="${actual##*exit }"
  actual="${actual%exit *}"
  if [ "${BK_UPDATE_EXPECTED:-}" = 1 ]; then
    printf '%s' "$actual" > "$name/expected.txt"
    echo "$status" > "$name/exit"
    continue
  fi
  [ "$status" = "$(cat "$name/exit")" ] || fail "$name: exit status $status, want $(cat "$name/exit")"
  diff -u "$name/expected.txt" <(printf '%s' "$actual") >/dev/null ||
    { fail "$name: output differs"; diff -u "$name/expected.txt" <(printf '%s' "$actual"); }
done

# The command line: --help, and mistakes that name what is wrong without the
# whole usage text.
# shellcheck source=../../testsupport/cli_check.sh
. "$root/testsupport/cli_check.sh"
for help in --help -h '/?'; do
  cli_check 0 'out:^使い方:' 'out:^終了コード: ' -- "${run[@]}" "$help"
done
cli_check 2 'err:「--bogus」という指定はありません' '!err:使い方:' -- "${run[@]}" --bogus
cli_check 2 'err:--author の後ろに名前を書いてください' -- "${run[@]}" --author
cli_check 2 'err:--label の後ろに出版社とレーベルを書いてください' -- "${run[@]}" --label only-one
cli_check 2 'err:一度に一つだけ' -- "${run[@]}" --author a --publisher 4
cli_check 2 'err:--settings は、作業フォルダー全体を調べるときに使います' -- "${run[@]}" --settings x --author y
cli_check 2 'err:作業フォルダーは一つだけです（「b」は余分です）' -- "${run[@]}" well-formed b
cli_check 2 'err:作業フォルダー「no-such-folder」がありません' -- "${run[@]}" no-such-folder
# The host's Setting.ini must be a file that is there: a folder or a wrong
# path would only show the defaults.
cli_check 2 'err:「settings」はフォルダーです' -- "${run[@]}" --settings settings well-formed
cli_check 2 'err:Setting.ini「no-such.ini」がありません' -- "${run[@]}" --settings no-such.ini well-formed
# The samples shipped in the package are what users copy: their notes for
# the reader must not count as problems.
cli_check 0 'out:^問題はありません。' -- "${run[@]}" "$root/samples"
[ "$cli_failures" = 0 ] || failures=$((failures + cli_failures))

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "check-data fixtures: $(ls -d */ | wc -l) folders as expected"
