#!/usr/bin/env bash
# The stand-in host's command line through tools/wine-run.sh, as a user runs
# it: help, usage errors that name their reason, and a run that ends on an
# error dialog on the virtual display, which must not wait for anyone.
#   host_cli_test.sh HOST_EXE PLUGIN_DLL WINEPREFIX
set -euo pipefail
host_exe="$1"
export BK_WINEPREFIX="$3"
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(pwd)/host-cli"
rm -rf "$work" && mkdir -p "$work"
win() { printf 'Z:%s' "$1" | tr / '\\'; }
plugin="$(win "$2")" pages="$(win "$root/sample-site")"
unset DISPLAY  # the virtual display, whatever the caller has

failures=0
# check RC STREAM:PATTERN... -- ARGS...: the host exits with RC and each
# stream (out or err) matches its extended regular expression; no error dumps
# the usage.
check() {
  local want_rc="$1" patterns=() rc=0 err problem=""
  shift
  while [ "$1" != -- ]; do patterns+=("$1"); shift; done
  shift
  # Read through a pipe: the wrapper's stderr filter may still be writing when the host has exited.
  err=$(timeout 120 "$root/tools/wine-run.sh" "$host_exe" "$@" 2>&1 >"$work/out") || rc=$?
  printf '%s\n' "$err" >"$work/err"
  [ "$rc" = "$want_rc" ] || problem="exit $rc, not $want_rc"
  for p in "${patterns[@]}"; do
    grep -Eq -- "${p#*:}" "$work/${p%%:*}" || problem="$problem; std${p%%:*} lacks /${p#*:}/"
  done
  if [ "$want_rc" != 0 ] && grep -q 'usage:' "$work/err"; then problem="$problem; the usage was dumped"; fi
  if [ -n "$problem" ]; then
    echo "FAIL: kuraloq.exe $*: $problem"
    echo "--- stdout"; cat "$work/out"; echo "--- stderr"; cat "$work/err"
    failures=$((failures + 1))
  fi
}

work_win="$(win "$work")"
check 0 'out:^usage: kuraloq.exe ' 'out:^  --nested-call PATH ' 'out:^Exit status: ' -- --help
check 0 'out:^usage: kuraloq.exe ' -- "$plugin" "$work_win" --help
check 2 'err:^kuraloq: --runs needs a value' -- "$plugin" "$work_win" --runs
check 2 'err:^kuraloq: --runs needs a number of at least 1, not "x"' -- --runs x "$plugin" "$work_win"
check 2 'err:^kuraloq: unknown option --frobnicate ' -- --frobnicate "$plugin" "$work_win"
check 2 'err:^kuraloq: the plug-in and the working folder are needed' -- "$plugin"
check 2 'err:^kuraloq: cannot load Z:.*missing\.dll: .+' -- "$(win "$work/missing.dll")" "$work_win"
check 2 'err:^kuraloq: --pages Z:.*nowhere: there is no such folder' -- \
  --pages "$(win "$work/nowhere")" "$plugin" "$work_win" 9784991234507
check 2 'err:^kuraloq: --codes: .*no-codes\.txt' -- --codes "$(win "$work/no-codes.txt")" "$plugin" "$work_win"
# The result file cannot be written into a folder that does not exist: the
# plug-in shows its error dialog, which the host answers and tells.
check 3 'err:^dialog: .*result\.txt' 'out:^  the run ended on an error at code 1 of 1' -- \
  --pages "$pages" "$plugin" "$(win "$work/no-such-folder")" 9784991234507

[ "$failures" = 0 ] || exit 1
echo "stand-in host command line: all cases as expected"
