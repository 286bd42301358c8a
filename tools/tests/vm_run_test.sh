#!/usr/bin/env bash
# tools/vm-run.sh, in one boot: the command runs in the caller's folder with
# the caller's environment (less the display), 32-bit programs run, the root
# is read-only and the shared folder and the cache folder writable at their
# own paths, stdout and
# stderr reach the caller's own descriptors apart, and the exit status comes
# back. A machine that cannot start gives 77. The scripts run from a copy
# under /tmp, where a fresh clone may lie and where the machine has a /tmp of
# its own. Skipped (77) where the emulated machine is not installed (machines
# that run Wine natively need none).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/tools/vm-run.sh" --check || exit 77

copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/tools"
cp "$root/tools/vm-run.sh" "$root/tools/vm-init.sh" "$copy/tools/"
run="$copy/tools/vm-run.sh"
work="$copy/vm-run-test"
mkdir -p "$work" && cd "$work"
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

set +e
# "after" goes through the same descriptor, right behind what the machine
# wrote to it.
{
  BK_CACHE_DIR="$copy/cache" BK_VM_RUN_PROBE=$'two words\nand a line' DISPLAY=:42 BK_VM_TIMEOUT=600 "$run" sh -c '
    pwd
    printf %s "$BK_VM_RUN_PROBE" > probe.txt
    echo cached > "$BK_CACHE_DIR/probe.txt"
    echo "display=${DISPLAY:-none}"
    wine --version >/dev/null 2>&1 && echo "32-bit: yes"
    touch /usr/.vm-run-probe 2>/dev/null && echo "root: writable"
    echo to-stderr >&2
    exit 7'
  status=$?
  echo after
} > out.txt 2> err.txt
# BK_CACHE_DIR= (keep no cache) holds inside too.
no_cache=$(BK_CACHE_DIR= "$run" sh -c 'printf "[%s]" "${BK_CACHE_DIR-unset}"' 2>&1)
BK_VM_MEMORY=none "$run" true 2>/dev/null
bad_status=$?
# A folder the machine does not see is refused before it boots.
outside=$(cd / && "$run" true 2>&1)
outside_status=$?
set -e

[ "$status" -eq 7 ] || fail "exit status $status, want 7"
printf '%s\n' "$work" "display=none" "32-bit: yes" after > want.txt
diff -u want.txt out.txt || fail "stdout differs"
grep -qx to-stderr err.txt || fail "stderr lacks to-stderr: $(cat err.txt)"
[ "$(cat probe.txt 2>/dev/null)" = $'two words\nand a line' ] || fail "environment or shared write lost: $(cat probe.txt 2>/dev/null)"
[ "$(cat "$copy/cache/probe.txt" 2>/dev/null)" = cached ] || fail "the cache folder was not shared writable"
[ "$no_cache" = "[]" ] || fail "BK_CACHE_DIR= became $no_cache inside"
[ "$bad_status" -eq 77 ] || fail "a machine that cannot start gave $bad_status, want 77"
[ "$outside_status" -eq 2 ] && [[ "$outside" == *"run from a folder in it"* ]] \
  || fail "a folder outside the repository gave $outside_status: $outside"
[ "$fails" -eq 0 ] || exit 1
echo "vm-run: ok"
