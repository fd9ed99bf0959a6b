#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sizes the README gives of the built web page, against the files themselves: the
# page's script `quarvex.js` and the page as one file, each named in the README with its
# size in MB (10^6 bytes) in brackets, within a tenth of it either way; and the site
# folder holds no file the page does not load (the compiled core is inside quarvex.js).
#
# Usage: readme_sizes_check.sh README SITE_FOLDER SINGLE_FILE
# Exit status: 0 passed, 1 failed, 77 skipped (the web page is not built).
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 README SITE_FOLDER SINGLE_FILE" >&2
  exit 2
fi
readme=$1
site=$2
single=$3

fail() {
  echo "FAILED: $*"
  exit 1
}

if [ ! -f "$site/quarvex.js" ] || [ ! -f "$single" ]; then
  if [ "${CI:-}" = true ]; then fail "the web page is not built in $site (scripts/build-web.sh)"; fi
  echo "SKIPPED: the web page is not built in $site (scripts/build-web.sh)"
  exit 77
fi

# The size in MB the README gives in brackets right after `NAME`, e.g. `quarvex.js` (0.95 MB).
stated_size() {
  local name=$1
  grep -o "\`$name\` ([0-9.]* MB)" "$readme" | head -n 1 | sed 's/.*(\([0-9.]*\) MB)/\1/'
}

# Whether the file at $2 is within a tenth of $1 MB, either way.
check_size() {
  local name=$1 file=$2
  local stated
  stated=$(stated_size "$name")
  [ -n "$stated" ] || fail "the README gives no size for \`$name\` as (N MB)"
  local bytes
  bytes=$(stat -c %s "$file")
  if ! awk -v stated="$stated" -v bytes="$bytes" \
      'BEGIN { mb = bytes / 1e6; exit !(mb >= stated * 0.9 && mb <= stated * 1.1) }'; then
    fail "the README says \`$name\` is $stated MB; it is $(awk -v b="$bytes" 'BEGIN { printf "%.2f", b / 1e6 }') MB"
  fi
  echo "ok: \`$name\` ($stated MB) is $bytes bytes"
}

check_size quarvex.js "$site/quarvex.js"
check_size build/web-single/quarvex.html "$single"

# What the site holds is what the page loads: no copy of the compiled core beside it.
[ ! -e "$site/quarvex_core.js" ] || fail "$site holds quarvex_core.js, which the page does not load"
echo "ok: no quarvex_core.js in $site"
