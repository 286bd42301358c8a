# Sourced by the source checks' tests. check_planted SCRIPT TREE runs a check
# over a tree with planted faults and requires exit status 1, keeping its
# output in $out; expect TEXT requires a line of that output to hold TEXT.
check_planted() {
  local status
  set +e
  out=$(python3 "$1" "$2"); status=$?
  set -e
  [ "$status" -eq 1 ] || { echo "exit status $status, want 1"; echo "$out"; exit 1; }
}
expect() { grep -qF "$1" <<<"$out" || { echo "missing: $1"; echo "$out"; exit 1; }; }
