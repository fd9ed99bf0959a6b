#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/test.sh: step NAME COMMAND... runs COMMAND, prints the seconds it
# took and returns its status; print_step_times (run on exit) lists every step's seconds,
# so each log says where the time went, whether the run passed or stopped at a failure.
step_times=()

step() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  local line
  line=$(printf '%6d s  %s' $((SECONDS - start)) "$name")
  [ $status -eq 0 ] || line+="  (exit status $status)"
  step_times+=("$line")
  echo "== $name: $((SECONDS - start)) s"
  return $status
}

print_step_times() {
  echo "== time per step"
  if [ ${#step_times[@]} -gt 0 ]; then printf '%s\n' "${step_times[@]}"; fi
  printf '%6d s  in all\n' "$SECONDS"
}
