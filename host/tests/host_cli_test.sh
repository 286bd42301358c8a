#!/usr/bin/env bash
# The stand-in host's command line through tools/wine-run.sh, as a user runs
# it: help, usage errors that name their reason, and a run that ends on an
# error dialog on the virtual display, which must not wait for anyone.
#   host_cli_test.sh HOST_EXE PLUGIN_DLL WINEPREFIX
set -euo pipefail
export BK_WINEPREFIX="$3"
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/tools/wine-run.sh" --check || exit 77  # skipped: no 32-bit Wine here
# shellcheck source=../../testsupport/cli_check.sh
. "$root/testsupport/cli_check.sh"
work="$(pwd)/host-cli"
rm -rf "$work" && mkdir -p "$work"
win() { printf 'Z:%s' "$1" | tr / '\\'; }
host=("$root/tools/wine-run.sh" "$1" --utf8)
plugin="$(win "$2")" work_win="$(win "$work")"
# A virtual display, whatever the caller has.
[ "${BK_VIRTUAL_DISPLAY:-}" = 1 ] || unset DISPLAY

# Every way of asking for help; the exit statuses listed from the table as
# the help always wrote them.
for help in --help -h '/?'; do
  cli_check 0 'out:^usage: kuraloq.exe ' 'out:^  --nested-call PATH ' 'out:^Exit status: ' \
    'out:^Exit status: 0 a book was found, or no code was given; 1 no code gave a book;$' \
    'out:^2 a usage error, or the plug-in cannot be loaded; 3 the run ended on an error\.$' -- "${host[@]}" "$help"
done
cli_check 0 'out:^usage: kuraloq.exe ' -- "${host[@]}" "$plugin" "$work_win" --help
cli_check 2 'err:^kuraloq: --runs needs a value' -- "${host[@]}" "$plugin" "$work_win" --runs
cli_check 2 'err:^kuraloq: --runs needs a number of at least 1, not "x"' -- "${host[@]}" --runs x "$plugin" "$work_win"
cli_check 2 'err:^kuraloq: unknown option --frobnicate ' -- "${host[@]}" --frobnicate "$plugin" "$work_win"
cli_check 2 'err:^kuraloq: the plug-in and the working folder are needed' -- "${host[@]}" "$plugin"
cli_check 2 'err:^kuraloq: cannot load Z:.*missing\.dll: .+' -- "${host[@]}" "$(win "$work/missing.dll")" "$work_win"
cli_check 2 'err:^kuraloq: --pages Z:.*nowhere: there is no such folder' -- \
  "${host[@]}" --pages "$(win "$work/nowhere")" "$plugin" "$work_win" 9784991234507
cli_check 2 'err:^kuraloq: --codes: .*no-codes\.txt' -- \
  "${host[@]}" --codes "$(win "$work/no-codes.txt")" "$plugin" "$work_win"
# The result file cannot be written into a folder that does not exist: the
# plug-in shows its error dialog, which the host answers and tells.
cli_check 3 'err:^dialog: .*result\.txt' 'out:^  the run ended on an error at code 1 of 1' -- \
  "${host[@]}" --pages "$(win "$root/sample-site")" "$plugin" "$(win "$work/no-such-folder")" 9784991234507
cli_done "stand-in host command line"
