#!/usr/bin/env bash
# tools/vm-run.sh, in one boot: the command runs in the caller's folder with
# the caller's environment (less the display), 32-bit programs run, the root
# is read-only and the shared folder writable at its own path, stdout and
# stderr reach the caller's own descriptors apart, and the exit status comes
# back. A machine that cannot start gives 77. Skipped (77) unless BK_WINE_VM=1
# asks for the emulated machine and it is installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
run="$root/tools/vm-run.sh"
[ "${BK_WINE_VM:-0}" = 1 ] || exit 77
"$run" --check || exit 77

work="$(pwd)/vm-run-test"
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

set +e
# "after" goes through the same descriptor, right behind what the machine
# wrote to it.
{
  BK_VM_RUN_PROBE=$'two words\nand a line' DISPLAY=:42 BK_VM_TIMEOUT=600 "$run" sh -c '
    pwd
    printf %s "$BK_VM_RUN_PROBE" > probe.txt
    echo "display=${DISPLAY:-none}"
    wine --version >/dev/null 2>&1 && echo "32-bit: yes"
    touch /usr/.vm-run-probe 2>/dev/null && echo "root: writable"
    echo to-stderr >&2
    exit 7'
  status=$?
  echo after
} > out.txt 2> err.txt
BK_VM_MEMORY=none "$run" true 2>/dev/null
bad_status=$?
set -e

[ "$status" -eq 7 ] || fail "exit status $status, want 7"
printf '%s\n' "$work" "display=none" "32-bit: yes" after > want.txt
diff -u want.txt out.txt || fail "stdout differs"
grep -qx to-stderr err.txt || fail "stderr lacks to-stderr: $(cat err.txt)"
[ "$(cat probe.txt 2>/dev/null)" = $'two words\nand a line' ] || fail "environment or shared write lost: $(cat probe.txt 2>/dev/null)"
[ "$bad_status" -eq 77 ] || fail "a machine that cannot start gave $bad_status, want 77"
[ "$fails" -eq 0 ] || exit 1
echo "vm-run: ok"
