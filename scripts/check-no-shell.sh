#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps outside text away from any shell: the program's sources may not call system,
# popen, the exec family, posix_spawn, fork or QProcess, and the built executables may
# not import any of them. Pages and addresses open through the desktop's URL handler.
# Usage: check-no-shell.sh <source-root> [executable...]
set -euo pipefail
root=$1
shift

status=0
program_dirs=(core gui cli engine language letters platform report web)
pattern='\b(system|popen|fork|vfork|posix_spawnp?|exec(l|le|lp|v|ve|vp|vpe))[[:space:]]*\(|\bQProcess\b|/bin/(ba)?sh|ShellExecute|WinExec'
for dir in "${program_dirs[@]}"; do
  if [ ! -d "$root/$dir" ]; then
    echo "no source folder $root/$dir"
    status=1
  fi
done
# grep: 0 = hits, 1 = none, anything else = it could not search, which is no pass.
grep_status=0
hits=$(cd "$root" && grep -rnE "$pattern" --include='*.cpp' --include='*.h' "${program_dirs[@]}") ||
  grep_status=$?
if [ $grep_status -gt 1 ]; then
  echo "grep could not search the program's sources (status $grep_status)"
  status=1
elif [ -n "$hits" ]; then
  echo "A call that could start a shell or a command line is in the program's sources:"
  echo "$hits"
  status=1
fi

forbidden='^(system|popen|fork|vfork|posix_spawnp?|exec(l|le|lp|v|ve|vp|vpe))(@.*)?$'
for executable in "$@"; do
  if [ ! -f "$executable" ]; then
    echo "no executable at $executable"
    status=1
    continue
  fi
  imports=$(nm -D --undefined-only "$executable" | awk '{print $NF}')
  grep_status=0
  bad=$(grep -E "$forbidden|QProcess" <<<"$imports") || grep_status=$?
  if [ $grep_status -gt 1 ]; then
    echo "grep could not search the imports of $executable (status $grep_status)"
    status=1
  elif [ $grep_status -eq 0 ]; then
    echo "$(basename "$executable") imports what can start a command line:"
    echo "$bad"
    status=1
  fi
done

if [ $status -eq 0 ]; then
  echo "no shell or command line: sources of ${program_dirs[*]} and $# executable(s) checked"
fi
exit $status
