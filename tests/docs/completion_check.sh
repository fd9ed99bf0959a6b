#!/usr/bin/env bash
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
# check LABEL EXPECTED WORD...: completes the last WORD after quarvex-cli and compares
# COMPREPLY, sorted and joined by "|", with EXPECTED.
check() {
  local label=$1 expected=$2
  shift 2
  COMP_WORDS=("$cli" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  "$function" quarvex-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd '|')
  if [ "$got" != "$expected" ]; then
    echo "FAILED: $label: expected '$expected', got '$got'"
    failures=$((failures + 1))
  fi
}

check "an option by its start" "--alphabet" --alph
check "options sharing a start" "--word-phrases|--words" --wo
check "an option after a phrase" "--depth" WORD --dep
check "depth values" "hard|normal|paranoic|quick" --depth ""
check "marks value" "keep" --marks k
check "engine values" "fast|plain" --json --engine ""
check "alphabet numbers" "1|10|11" --alphabet 1
check "alphabet names, spaces escaped" 'Greek|Greek\ numerals' --alphabet Gre
check "alphabet name inside a quote" '"Greek numerals"' --alphabet '"Greek n'
check "alphabet name in its own script" "Украинский|Українська" --alphabet Ук
check "auto" "auto" --alphabet au
check "no alphabet in a folder without any" "auto" --dir /nonexistent --alphabet ""
check "no option names for a phrase" "" Fig

# Every option --help lists, and only those, is offered.
help_options=$("$cli" --help | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | sed 's/^[ ,]//' | sort -u |
  paste -sd '|')
check "every option of --help" "$help_options" -

[ $failures -eq 0 ] || exit 1
echo "PASSED: the completion offers options, their values and the alphabets by number and name"
