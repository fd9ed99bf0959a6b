#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a man page from its template: @OPTIONS@ becomes the options of quarvex-cli --help
# and @EXIT_STATUS@ its exit statuses, @FILES@ and @ENVIRONMENT@ the text both pages
# share (files.man, environment.man beside the template), @VERSION@ the program's version
# and @DEPTHS@ the search depths' names, as --depth lists them ("quick, normal, ...").
# The options are taken from the built program, so the page cannot drift from --help.
#
# Usage: make_man_page.sh QUARVEX_CLI TEMPLATE VERSION OUTPUT
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 QUARVEX_CLI TEMPLATE VERSION OUTPUT" >&2
  exit 2
fi
cli=$1
template=$2
version=$3
output=$4
here=$(cd "$(dirname "$0")" && pwd)

help=$(LC_ALL=C.UTF-8 "$cli" --help)

# Roff-safe text: backslashes kept as characters, hyphens as minus signs where they belong
# to options, and no line starting with a control character.
escape() {
  sed -e 's/\\/\\e/g' -e 's/--\([a-z]\)/\\-\\-\1/g' -e 's/\(^\|[ ,(]\)-\([a-z]\)/\1\\-\2/g' \
    -e 's/^\([.'"'"']\)/\\\&\1/'
}

# The options: "  --name ARG   description", the description on the same line after two
# blanks or more, or on the lines below, indented.
options() {
  awk '
    /^(Positionals|Options):$/ { inside = 1; next }
    /^[^ ]/ { inside = 0 }
    !inside || /^$/ { next }
    /^  [^ ]/ {
      if (term != "") print term "\t" text
      line = substr($0, 3)
      split_at = match(line, /  +/)
      if (split_at) { term = substr(line, 1, split_at - 1); text = substr(line, split_at + RLENGTH) }
      else { term = line; text = "" }
      next
    }
    { sub(/^ +/, ""); text = (text == "" ? $0 : text " " $0) }
    END { if (term != "") print term "\t" text }
  ' <<<"$help" | while IFS=$'\t' read -r term text; do
    printf '.TP\n.B %s\n%s\n' "$(escape <<<"$term")" "$(escape <<<"$text")"
  done
}

# The exit statuses of the footer: "  0    text".
exit_status() {
  awk '/^Exit status:$/ { inside = 1; next } /^$/ { inside = 0 } inside' <<<"$help" |
    while read -r code text; do
      printf '.TP\n.B %s\n%s\n' "$code" "$(escape <<<"$text")"
    done
}

# The footer's paragraphs after the exit statuses, as they stand.
footer() {
  awk '/^Exit status:$/ { skip = 1 } skip && /^$/ { skip = 0; after = 1; next } after' <<<"$help" |
    escape | sed 's/^$/.PP/'
}

# The depths' names from "--depth TEXT:{quick,normal,...}", with a blank after each comma.
depths=$(sed -n 's/^ *--depth TEXT:{\([^}]*\)}.*/\1/p' <<<"$help" | sed 's/,/, /g')
if [ -z "$depths" ]; then
  echo "$0: $cli --help lists no depths for --depth" >&2
  exit 1
fi

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
while IFS= read -r line; do
  case $line in
    @OPTIONS@) options ;;
    @EXIT_STATUS@) exit_status ;;
    @FOOTER@) footer ;;
    @FILES@) cat "$here/files.man" ;;
    @ENVIRONMENT@) cat "$here/environment.man" ;;
    *)
      line=${line//@VERSION@/$version}
      printf '%s\n' "${line//@DEPTHS@/$depths}"
      ;;
  esac
done <"$template" >"$tmp"
mv "$tmp" "$output"
trap - EXIT
