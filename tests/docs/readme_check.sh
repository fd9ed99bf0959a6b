#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs what the README tells a new user, as that user would meet it: every quarvex-cli
# example of the README, from a fresh copy of the build folder (the executable and the
# shipped files, nothing stored yet), with the output the README shows for it, and the
# install, whose bin/ links the README names.
#
# Usage: readme_check.sh README BUILD_FOLDER
# Exit status: 0 passed, 1 failed.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 README BUILD_FOLDER" >&2
  exit 2
fi
readme=$1
build=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/quarvex-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

# The lines of the README's sh blocks, without their comments.
sh_lines() {
  awk '/^```sh$/ { inside = 1; next } /^```/ { inside = 0 } inside' "$readme" |
    sed 's/[[:space:]]*#.*$//'
}

# --- A fresh copy of the build folder: the command line and the files shipped beside it.
mkdir -p "$work/build/bin"
cp "$build/bin/quarvex-cli" "$work/build/bin/" || fail "no quarvex-cli in $build/bin"
for file in "$build"/bin/*.abc "$build"/bin/*.lng "$build"/bin/*.htm; do
  cp "$file" "$work/build/bin/" || fail "cannot copy $file"
done
cp -r "$build/bin/words" "$work/build/bin/" || fail "cannot copy the word lists"
page="$work/build/bin/result.html"

# The list a reader of the --batch example has at hand.
printf 'WORD\r\nFig leaf\r\n\r\nmarkup <b> & "quotes", commas\r\n' >"$work/phrases.txt"
header='phrase,alphabet,depth,outcome,variants,matches,best,good,rest'

mapfile -t examples < <(sh_lines | grep '^build/bin/quarvex-cli ')
[ ${#examples[@]} -gt 0 ] || fail "the README shows no build/bin/quarvex-cli example"
for example in "${examples[@]}"; do
  rm -f "$page" "$work/figures.csv"
  output=$(cd "$work" && bash -c "$example" 2>"$work/stderr")
  status=$?
  [ $status -eq 0 ] || fail "'$example' exited $status: $(cat "$work/stderr")"
  if [[ $example == *--batch* ]]; then
    # Lists write no pages: one CSV row a non-empty line, under the header.
    [ ! -e "$page" ] || fail "'$example' wrote a page"
    [ "$(head -n 1 "$work/figures.csv")" = "$header" ] || fail "'$example' wrote no CSV header"
    [ "$(wc -l <"$work/figures.csv")" -eq 4 ] || fail "'$example' did not write 3 rows"
    echo "ran: $example"
    continue
  fi
  if [[ $example == *--list-alphabets* ]]; then
    # The list counts nothing: one line an alphabet file, the first one English.
    [ ! -e "$page" ] || fail "'$example' wrote a page"
    [[ $output == $'1\tEnglish, '* ]] || fail "'$example' did not list 1.abc first: $output"
    echo "ran: $example"
    continue
  fi
  if [[ $example == *--sweep* && $example != *--output* ]]; then
    # A sweep writes no page unless asked to, and puts 666 among the totals.
    [ ! -e "$page" ] || fail "'$example' wrote a page"
    [[ $output == *"rank of 666"* ]] || fail "'$example' printed no rank of 666: $output"
    if [[ $example == *--baseline* ]]; then
      [[ $output == *"random phrases of the same shape"* ]] ||
        fail "'$example' printed no baseline sentence: $output"
    fi
    if [[ $example == *--words* ]]; then
      [[ $output == *"phrases of real words of the same shape ("* ]] ||
        fail "'$example' printed no sentence of real words: $output"
    fi
    # The verdict closes the output.
    [[ $(tail -n 1 <<<"$output") == "Nothing special: "* || $(tail -n 1 <<<"$output") == "Unusual: "* ||
       $(tail -n 1 <<<"$output") == "Borderline at "* ]] ||
      fail "'$example' printed no verdict last: $output"
    echo "ran: $example"
    continue
  fi
  [ -s "$page" ] || fail "'$example' wrote no $page"
  if [[ $example == *--json* ]]; then
    [ "$(wc -l <<<"$output")" -eq 1 ] || fail "'$example' printed more than one line: $output"
    for field in '"outcome":"found"' '"page_written":true' "\"page\":\"$page\""; do
      [[ $output == \{*"$field"*\} ]] || fail "'$example' printed no $field: $output"
    done
  else
    [[ $output == *"\"$page\""* ]] || fail "'$example' did not name the page: $output"
  fi
  echo "ran: $example"
done

# --- The README's output examples: each ```text block holds lines, in order and next to each
# other, that the last build/bin/quarvex-cli command of the ```sh block before it prints.
awk -v folder="$work" '
  /^```sh$/ { in_sh = 1; command = ""; next }
  /^```text$/ {
    if (command == "") { print "a ```text block follows no build/bin/quarvex-cli command" > "/dev/stderr"; exit 1 }
    n++; in_text = 1
    print command > (folder "/output-example." n ".command")
    printf "" > (folder "/output-example." n ".text")
    next
  }
  /^```/ { in_sh = 0; in_text = 0; next }
  in_sh && /^build\/bin\/quarvex-cli / { command = $0; sub(/[[:space:]]+#.*$/, "", command) }
  in_text { print > (folder "/output-example." n ".text") }
' "$readme" || fail "an output example of the README names no command"
outputs=0
for expected in "$work"/output-example.*.text; do
  [ -e "$expected" ] || continue
  example=$(cat "${expected%.text}.command")
  output=$(cd "$work" && bash -c "$example" 2>/dev/null)
  if [[ $'\n'$output$'\n' != *$'\n'"$(cat "$expected")"$'\n'* ]]; then
    fail "'$example' does not print what the README shows:
$(cat "$expected")
It prints:
$output"
  fi
  echo "printed as shown: $example"
  outputs=$((outputs + 1))
done

# --- The install and the links the README names.
mapfile -t links < <(grep -o '~/\.local/bin/[a-z-]*' "$readme" | sort -u)
[ ${#links[@]} -gt 0 ] || fail "the README names no link in ~/.local/bin"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install did not succeed: $(cat "$work/install.log")"
for link in "${links[@]}"; do
  installed="$prefix/${link#\~/.local/}"
  [ -L "$installed" ] && [ -x "$installed" ] || fail "the install made no link $installed"
  if [ "${link##*/}" = quarvex-cli ]; then
    "$installed" --help >/dev/null 2>&1 || fail "$installed --help did not succeed"
  fi
done

echo "PASSED: ${#examples[@]} examples from a fresh build folder, $outputs of them with their output;" \
  "links ${links[*]}"
