#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command's step timer (scripts/step-times.sh): a step passes its command's
# status on, so a failing step still stops the run under set -e, and the closing list
# names every step that ran, the failed one with its status.
#
# Usage: step_times_check.sh SOURCE_FOLDER
# Exit status: 0 passed, 1 failed.
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 SOURCE_FOLDER" >&2
  exit 2
fi
timer=$1/scripts/step-times.sh
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A run of three steps whose second fails with status 3: the third must not run.
output=$(bash -c '
  set -euo pipefail
  source "$1"
  trap print_step_times EXIT
  step "first" true
  step "second" bash -c "exit 3"
  step "third" echo "third ran"
' run "$timer" 2>&1)
status=$?

[ $status -eq 3 ] || fail "the run ended with status $status, not the failed step's 3"
grep -q 'third ran' <<<"$output" && fail "a step ran after a failed one"
grep -qx '== first: [0-9]* s' <<<"$output" || fail "the first step printed no time"
grep -qx ' *[0-9]* s  first' <<<"$output" || fail "the closing list lacks the first step"
grep -qx ' *[0-9]* s  second  (exit status 3)' <<<"$output" ||
  fail "the closing list does not mark the failed step with its status"
grep -qx ' *[0-9]* s  in all' <<<"$output" || fail "the closing list has no total"

# A failure caught by the caller (as the package check's "skipped" is) leaves the run going.
output=$(bash -c '
  set -euo pipefail
  source "$1"
  caught=0
  step "skipped" bash -c "exit 77" || caught=$?
  echo "caught $caught"
' run "$timer" 2>&1)
grep -qx 'caught 77' <<<"$output" || fail "a caller does not see the step's status: $output"

if [ $failures -gt 0 ]; then
  echo "--- output of the last run:" >&2
  echo "$output" >&2
  exit 1
fi
echo "step times: statuses passed on, every step listed"
