#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The man pages as a reader meets them: man renders both without a warning, and
# quarvex-cli(1) tells every option and exit status of quarvex-cli --help in its words.
#
# Usage: man_pages_check.sh BUILD_FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (no man).
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_FOLDER" >&2
  exit 2
fi
build=$1
cli=$build/bin/quarvex-cli

fail() {
  echo "FAILED: $*"
  exit 1
}

if ! command -v man >/dev/null 2>&1; then
  echo "SKIPPED: man is not installed (Debian package man-db)"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quarvex-man.XXXXXX")
trap 'rm -rf "$work"' EXIT

# One line, blanks collapsed: where man breaks lines (also after a hyphen) does not matter,
# nor letters beyond ASCII, which groff may write in another of their Unicode forms.
flat() {
  LC_ALL=C tr -d '\200-\377' | tr '\n' ' ' | tr -s ' \t' '  ' |
    sed -e 's/\([[:alpha:]]\)- \([[:alpha:]]\)/\1-\2/g' -e 's/ $//'
}

for page in quarvex-cli quarvex; do
  source=$build/man/$page.1
  [ -f "$source" ] || fail "no man page $source"
  [ -f "$source.gz" ] || fail "no compressed man page $source.gz"
  cmp -s <(gzip -dc "$source.gz") "$source" || fail "$source.gz is not $source"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$source" >"$work/$page.txt" 2>"$work/$page.err" ||
    fail "man could not render $source: $(cat "$work/$page.err")"
  [ ! -s "$work/$page.err" ] || fail "man warns about $page(1): $(cat "$work/$page.err")"
  grep -q '^FILES' "$work/$page.txt" || fail "$page(1) has no FILES section"
  grep -q 'XDG_CONFIG_HOME' "$work/$page.txt" || fail "$page(1) does not say where the settings go"
done

rendered=$(flat <"$work/quarvex-cli.txt")
help=$(LC_ALL=C.UTF-8 "$cli" --help) || fail "$cli --help did not succeed"
# Every entry of the option list: its option words, then its description, as --help has
# them (a description may stand on the line below, indented).
entries=$(awk '
  /^(Positionals|Options):$/ { inside = 1; next }
  /^[^ ]/ { inside = 0 }
  !inside || /^$/ { next }
  /^  [^ ]/ { if (entry != "") print entry; entry = substr($0, 3); next }
  { sub(/^ +/, ""); entry = entry "  " $0 }
  END { if (entry != "") print entry }' <<<"$help")
count=0
while IFS= read -r entry; do
  term=${entry%%  *}
  text=${entry#"$term"}
  text=$(sed 's/^ *//' <<<"$text" | flat)
  [[ $rendered == *"$term"* ]] || fail "quarvex-cli(1) lacks the option $term"
  [[ $rendered == *"$text"* ]] || fail "quarvex-cli(1) does not describe $term as --help does: $text"
  count=$((count + 1))
done <<<"$entries"
[ $count -gt 10 ] || fail "read only $count options from --help"

while read -r code text; do
  [[ $rendered == *"$code $text"* ]] || fail "quarvex-cli(1) lacks the exit status $code $text"
done < <(awk '/^Exit status:$/ { inside = 1; next } /^$/ { inside = 0 } inside' <<<"$help")

# The window's page names the depths as --depth does.
depths=$(sed -n 's/^ *--depth TEXT:{\([^}]*\)}.*/\1/p' <<<"$help" | sed 's/,/, /g')
[ -n "$depths" ] || fail "--help lists no depths"
[[ $(flat <"$work/quarvex.txt") == *"depth ($depths)"* ]] || fail "quarvex(1) does not name the depths $depths"

echo "PASSED: both pages render without warnings; quarvex-cli(1) has the $count entries of --help"
