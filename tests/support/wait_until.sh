# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that drive a real window; the sourcing script defines fail.

# wait_until SECONDS DESCRIPTION COMMAND...: polls COMMAND until it succeeds, or fails
# the test naming DESCRIPTION once SECONDS have passed.
wait_until() {
  local seconds=$1 description=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && fail "no $description within ${seconds}s"
    sleep 0.1
  done
}
