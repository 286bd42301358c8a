#!/usr/bin/env bash
# Runs check-data on every fixture folder and compares what it prints and its
# exit status with the folder's expected.txt and exit. A folder's args file
# (UTF-8, one argument a line) asks a question; the folder is always the last
# argument. Then the usage errors.
#   fixtures_test.sh PROGRAM                 the native build
#   fixtures_test.sh --wine WINEPREFIX PROGRAM
#       the Windows build under Wine, which takes its arguments in code page
#       932 and ends its lines with CR LF in a pipe
# With BK_UPDATE_EXPECTED=1 the expected files are written instead.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
run=()
to_args() { cat; }
if [ "$1" = "--wine" ]; then
  "$root/tools/wine-run.sh" --check || exit 77  # skipped: no 32-bit Wine here
  export BK_WINEPREFIX="$2"
  run=("$root/tools/wine-run.sh" "$3")
  to_args() { iconv -f UTF-8 -t CP932; }
else
  run=("$1")
fi
cd "$root/check-data/tests/fixtures"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for dir in */; do
  name="${dir%/}"
  args=()
  if [ -f "$name/args" ]; then
    while IFS= read -r arg; do args+=("$arg"); done < <(to_args < "$name/args")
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

# Usage errors: exit status 2 and the usage text, nothing checked.
for bad in "--bogus" "--author" "--label only-one" "a b" "--settings x --author y" "no-such-folder"; do
  # shellcheck disable=SC2086
  out=$("${run[@]}" $bad 2>&1 | tr -d '\r'; echo "exit ${PIPESTATUS[0]}")
  [ "${out##*exit }" = 2 ] || fail "'$bad': exit status ${out##*exit }, want 2"
  grep -q -e 'check-data --author' -e 'no-such-folder' <<<"$out" || fail "'$bad': no usage text"
done

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "check-data fixtures: $(ls -d */ | wc -l) folders as expected"
