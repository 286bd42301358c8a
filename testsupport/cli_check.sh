# Test helper for command-line tools, sourced by test scripts: one case per
# call, the failures counted.
#   cli_check RC [!]STREAM:PATTERN... -- COMMAND...
# runs COMMAND and expects exit status RC, and each stream (out or err) to
# match its extended regular expression (with "!": not to match). A command
# that fails must not print its usage. At the end: cli_done NAME.
cli_out="$(mktemp)" cli_err="$(mktemp)"
trap 'rm -f "$cli_out" "$cli_err"' EXIT
cli_failures=0

cli_check() {
  local want_rc="$1" patterns=() rc=0 problem="" errors p want file
  shift
  while [ "$1" != -- ]; do patterns+=("$1"); shift; done
  shift
  # A program that runs past 120 s (times the test run's BK_TEST_TIME_SCALE)
  # has hung.
  errors=$(timeout $((120 * ${BK_TEST_TIME_SCALE:-1})) "$@" 2>&1 >"$cli_out") || rc=$?
  # A Windows program ends its lines with CR LF in a pipe; patterns may end in $.
  printf '%s\n' "$errors" | tr -d '\r' >"$cli_err"
  tr -d '\r' <"$cli_out" >"$cli_out.lf" && mv "$cli_out.lf" "$cli_out"
  [ "$rc" = "$want_rc" ] || problem="exit $rc, not $want_rc"
  for p in "${patterns[@]}"; do
    want=match
    if [ "${p:0:1}" = "!" ]; then want=none p="${p:1}"; fi
    file="$cli_out"
    if [ "${p%%:*}" = err ]; then file="$cli_err"; fi
    if grep -Eq -- "${p#*:}" "$file"; then
      if [ "$want" = none ]; then problem="$problem; std${p%%:*} has /${p#*:}/"; fi
    elif [ "$want" = match ]; then
      problem="$problem; std${p%%:*} lacks /${p#*:}/"
    fi
  done
  if [ "$want_rc" != 0 ] && grep -Eq 'usage:|使い方:' "$cli_err"; then problem="$problem; the usage was dumped"; fi
  if [ -n "$problem" ]; then
    echo "FAIL: $*: $problem"
    echo "--- stdout"; cat "$cli_out"; echo "--- stderr"; cat "$cli_err"
    cli_failures=$((cli_failures + 1))
  fi
  return 0
}

cli_done() {
  if [ "$cli_failures" != 0 ]; then
    echo "$1: $cli_failures case(s) failed"
    exit 1
  fi
  echo "$1: every case as expected"
}
