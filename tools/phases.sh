# Shell functions for scripts that print one line per phase and keep each
# phase's output in a log (./run.sh, ./package.sh), sourced by them.
#   phase TEXT        prints "==> TEXT"
#   quietly LOG CMD…  runs CMD with its output in build/LOG, shown (its last
#                     40 lines) only when it fails, which ends the script

phase() { printf '==> %s\n' "$*"; }

quietly() {
  local log="build/$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "${0##*/}: that failed; the whole output is in $log" >&2
    exit 1
  fi
}
