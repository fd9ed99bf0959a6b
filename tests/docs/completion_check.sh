#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the bash completion of quarvex-cli as bash does at a Tab: sources the file, sets
# COMP_WORDS and COMP_CWORD, calls the function and checks COMPREPLY. The program is the
# build's, over the alphabets shipped beside it.
#
# Usage: completion_check.sh COMPLETION_FILE BUILD_FOLDER
# Exit status: 0 passed, 1 failed.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 COMPLETION_FILE BUILD_FOLDER" >&2
  exit 2
fi
completion=$1
cli=$2/bin/quarvex-cli
export LC_ALL=C.UTF-8

# shellcheck source=/dev/null
source "$completion" || { echo "FAILED: cannot source $completion"; exit 1; }
function=$(complete -p quarvex-cli 2>/dev/null | sed -n 's/.*-F \([^ ]*\) quarvex-cli$/\1/p')
[ -n "$function" ] || { echo "FAILED: $completion registers no function for quarvex-cli"; exit 1; }

failures=0
# complete WORD...: completes the last WORD after quarvex-cli; $got is COMPREPLY, sorted
# and joined by "|".
complete_words() {
  COMP_WORDS=("$cli" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  "$function" quarvex-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd '|')
}
# check LABEL EXPECTED WORD...: COMPREPLY is just EXPECTED ("a|b", sorted).
check() {
  local label=$1 expected=$2
  shift 2
  complete_words "$@"
  if [ "$got" != "$expected" ]; then
    echo "FAILED: $label: expected '$expected', got '$got'"
    failures=$((failures + 1))
  fi
}
# check_among LABEL EXPECTED WORD...: COMPREPLY holds every entry of EXPECTED, and each of
# its entries begins as the last WORD does. Alphabet names: more languages add more.
check_among() {
  local label=$1 expected=$2 entry
  shift 2
  complete_words "$@"
  local prefix=${*: -1}
  for entry in "${COMPREPLY[@]}"; do
    [[ $entry == "$prefix"* ]] || { echo "FAILED: $label: '$entry' does not begin with '$prefix'"; failures=$((failures + 1)); }
  done
  IFS='|' read -ra entries <<<"$expected"
  for entry in "${entries[@]}"; do
    [[ "|$got|" == *"|$entry|"* ]] || { echo "FAILED: $label: no '$entry' in '$got'"; failures=$((failures + 1)); }
  done
}

check "an option by its start" "--alphabet" --alph
check "options sharing a start" "--word-phrases|--words" --wo
check "an option after a phrase" "--depth" WORD --dep
check "depth values" "hard|normal|paranoic|quick" --depth ""
check "marks value" "keep" --marks k
check "engine values" "fast|plain" --json --engine ""
check_among "alphabet numbers" "1|10|11" --alphabet 1
check_among "alphabet names, spaces escaped" 'Greek|Greek\ numerals' --alphabet Gre
check_among "alphabet name inside a quote" '"Greek numerals"' --alphabet '"Greek n'
check_among "alphabet name in its own script" "Українська|Украинский" --alphabet Ук
check_among "auto" "auto" --alphabet au
check "no alphabet in a folder without any" "auto" --dir /nonexistent --alphabet ""
check "no option names for a phrase" "" Fig

# Every option --help lists, and only those, is offered.
help_options=$("$cli" --help | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | sed 's/^[ ,]//' | sort -u |
  paste -sd '|')
check "every option of --help" "$help_options" -

[ $failures -eq 0 ] || exit 1
echo "PASSED: the completion offers options, their values and the alphabets by number and name"
