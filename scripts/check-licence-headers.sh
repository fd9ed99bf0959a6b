#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, listing the files, when a source file of the repository lacks the licence line
# "SPDX-License-Identifier: GPL-3.0-or-later" near its head (within its first 3 lines,
# so a shebang or a doctype may come first).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

missing=()
while IFS= read -r -d '' file; do
  head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || missing+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard -- \
  '*.cpp' '*.h' '*.js' '*.mjs' '*.sh' '*.py' '*.cmake' '*CMakeLists.txt' '*.css' '*.html' \
  ':!fuzz/corpus/*' ':!data/words/*')
if [ ${#missing[@]} -gt 0 ]; then
  echo "These source files lack the line \"SPDX-License-Identifier: GPL-3.0-or-later\":" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "licence: every source file carries its SPDX line"
