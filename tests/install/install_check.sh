#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, as `cmake --install` does for a user, and
# checks what the user then finds: the program folder with every alphabet, language and
# help file of DATA_FOLDER as it stands there, the bin/ links to both executables, and a
# desktop entry that desktop-file-validate passes without a remark.
#
# Usage: install_check.sh BUILD_FOLDER DATA_FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (no desktop-file-validate).
set -uo pipefail

readonly kSkip=77

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_FOLDER DATA_FOLDER" >&2
  exit 2
fi
build=$1
data=$2

if ! command -v desktop-file-validate >/dev/null 2>&1; then
  echo "SKIPPED: desktop-file-validate is not installed (Debian package desktop-file-utils)"
  exit $kSkip
fi

prefix=$(mktemp -d "${TMPDIR:-/tmp}/quarvex-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 ||
  { cat "$prefix.log"; rm -f "$prefix.log"; fail "cmake --install did not succeed"; }
rm -f "$prefix.log"

folder="$prefix/lib/quarvex"
for program in quarvex quarvex-cli; do
  [ -x "$folder/$program" ] || fail "no $program in $folder"
  link="$prefix/bin/$program"
  [ -L "$link" ] || fail "no link $link"
  [ "$(readlink -f "$link")" = "$(readlink -f "$folder/$program")" ] ||
    fail "$link does not point to $folder/$program"
done

shipped=0
for file in "$data"/*.abc "$data"/*.lng "$data"/*.htm; do
  [ -f "$file" ] || continue
  cmp -s "$file" "$folder/$(basename "$file")" || fail "$(basename "$file") is not installed as shipped"
  shipped=$((shipped + 1))
done
[ $shipped -gt 0 ] || fail "no shipped files in $data"

entry="$prefix/share/applications/quarvex.desktop"
[ -f "$entry" ] || fail "no desktop entry $entry"
grep -qxF "Exec=\"$folder/quarvex\"" "$entry" || fail "the desktop entry does not start $folder/quarvex"
# Hints count too: a hint about the categories means the program shows twice in menus.
remarks=$(desktop-file-validate "$entry" 2>&1)
status=$?
[ $status -eq 0 ] && [ -z "$remarks" ] || fail "desktop-file-validate: $remarks"

echo "PASSED: installed into $prefix with its $shipped shipped files, links in bin/ and a valid desktop entry"
