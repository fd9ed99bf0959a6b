#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every *_test.cpp under tests/ is compiled into some test program. A test file in a
# folder that no target's glob reaches would otherwise never run, and nothing would say so.
#
# Usage: built_tests_check.sh SOURCE_FOLDER BUILT_LIST
# BUILT_LIST names, one a line, every source file the build's targets compile.
# Exit status: 0 passed, 1 failed.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 SOURCE_FOLDER BUILT_LIST" >&2
  exit 2
fi
source_dir=$1
built=$2
if [ ! -r "$built" ]; then
  echo "cannot read the list of built sources: $built (configure the build again)" >&2
  exit 1
fi

found=0
unbuilt=()
while IFS= read -r -d '' file; do
  found=$((found + 1))
  grep -qxF "$file" "$built" || unbuilt+=("${file#"$source_dir"/}")
done < <(find "$source_dir/tests" -name node_modules -prune -o -name '*_test.cpp' -print0)

if [ $found -eq 0 ]; then
  echo "no *_test.cpp found under $source_dir/tests" >&2
  exit 1
fi
if [ ${#unbuilt[@]} -gt 0 ]; then
  echo "These test files are built by no target (add their folder to a glob):" >&2
  printf '  %s\n' "${unbuilt[@]}" >&2
  exit 1
fi
echo "every test file under tests/ is built ($found files)"
