#!/usr/bin/env bash
# The key form the run log gives each name without a reading is the one
# check-data --author gives for the same name: every row of
# fixtures/names.tsv (name<TAB>key form) through check-data.
#   names_key_form_test.sh CHECK_DATA
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(pwd)/names-key-form"
rm -rf "$work" && mkdir -p "$work"
# check-data shows the key form only when there is a dictionary to look in.
printf '|x|x|||\r\n' >"$work/AuthDB.dat"
failures=0 rows=0
while IFS=$'\t' read -r name key; do
  case "$name" in '#'*|'') continue ;; esac
  rows=$((rows + 1))
  shown="$("$1" --author "$name" "$work" | sed -n 's/^キーの形: 「\(.*\)」（.*/\1/p')" || true
  if [ "$shown" != "$key" ]; then
    echo "FAIL: $name: check-data gives the key form '$shown', the log '$key'"
    failures=$((failures + 1))
  fi
done <"$here/fixtures/names.tsv"
[ "$rows" -gt 0 ] || { echo "FAIL: no names in the table"; exit 1; }
[ "$failures" = 0 ] || exit 1
echo "names key form: the $rows names have the key forms of check-data --author"
