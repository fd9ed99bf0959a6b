#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from a source tree as `git archive` leaves it under umask 002 (files 0664,
# programs and folders 0775), as the package build stages it (DESTDIR, prefix /usr), and
# checks that every installed folder is 0755, every file 0644 and the two programs 0755,
# as Debian wants them, whatever the source's modes.
#
# Compiling the copy again would give the same programs and man pages, so they are taken
# from BUILD_FOLDER, with the modes a umask 002 build gives them.
#
# Usage: tarball_modes_check.sh BUILD_FOLDER SOURCE_FOLDER
# Exit status: 0 passed, 1 failed.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_FOLDER SOURCE_FOLDER" >&2
  exit 2
fi
build=$1
source=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/quarvex-modes.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

umask 002
# --- The source files, as git archive writes them: 0664, or 0775 when executable.
mkdir "$work/source"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source" ls-files -z --cached --others --exclude-standard
else
  (cd "$source" && find . -path './build*' -prune -o -name node_modules -prune -o -type f -print0)
fi | (cd "$source" && tar --null -T - -cf -) | tar -C "$work/source" --no-same-permissions -xf - ||
  fail "cannot copy the sources of $source"
find "$work/source" -type d -exec chmod 0775 {} +
find "$work/source" -type f -perm -u+x -exec chmod 0775 {} +
find "$work/source" -type f ! -perm -u+x -exec chmod 0664 {} +

# --- Configured as the package build configures it, with the programs it would build.
objects="$work/objects"
cmake -S "$work/source" -B "$objects" -DCMAKE_INSTALL_PREFIX=/usr -DQUARVEX_BUILD_TESTS=OFF \
  -DQUARVEX_BUILD_BENCH=OFF >"$work/configure.log" 2>&1 ||
  fail "cmake did not configure the copy: $(cat "$work/configure.log")"
for made in bin/quarvex bin/quarvex-cli man/quarvex.1.gz man/quarvex-cli.1.gz packaging/changelog.gz; do
  [ -f "$build/$made" ] || fail "no $build/$made"
  mkdir -p "$(dirname "$objects/$made")"
  cp "$build/$made" "$objects/$made"
done
chmod 0775 "$objects"/bin/quarvex "$objects"/bin/quarvex-cli

stage="$work/stage"
DESTDIR=$stage cmake --install "$objects" >"$work/install.log" 2>&1 ||
  fail "cmake --install did not succeed: $(cat "$work/install.log")"

folder="$stage/usr/lib/quarvex"
[ -f "$stage/usr/share/applications/quarvex.desktop" ] || fail "no desktop entry was installed"
[ -f "$folder/1.abc" ] || fail "no alphabet was installed"
wrong=$(find "$stage" -mindepth 1 \
  \( -type d ! -perm 0755 \) -o \
  \( -type f \( -path "$folder/quarvex" -o -path "$folder/quarvex-cli" \) ! -perm 0755 \) -o \
  \( -type f ! -path "$folder/quarvex" ! -path "$folder/quarvex-cli" ! -perm 0644 \) |
  while IFS= read -r path; do echo "$(stat -c %a "$path") ${path#"$stage"}"; done)
[ -z "$wrong" ] || fail "modes other than 0644 for files and 0755 for programs and folders:
$wrong"

echo "PASSED: installed from a tree of 0664 files with 0644 files and 0755 programs and folders"
