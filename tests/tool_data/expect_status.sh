#!/usr/bin/env bash
# expect_status.sh STATUS COMMAND [ARGS...]: runs the command and passes only when it exits with
# STATUS (its output is passed through), so a test can tell one failure status from another.
expected=$1
shift
"$@"
status=$?
if [[ $status -ne $expected ]]; then
  echo "expect_status: exit status $status, expected $expected" >&2
  exit 1
fi
