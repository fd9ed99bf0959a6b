#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package quarvex_VERSION_amd64.deb with CPack into build-package/ (or
# $QUARVEX_PACKAGE_DIR), with Debian's hardening flags, and prints its path. Installs any
# missing Debian package first (dpkg-dev computes the Depends line from the libraries).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUARVEX_PACKAGE_DIR:-$root/build-package}

bash "$root/scripts/install-deps.sh"
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
source "$root/scripts/package-flags.sh"
cmake -S "$root" -B "$build_dir" "${package_flags[@]}" -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUARVEX_BUILD_TESTS=OFF -DQUARVEX_BUILD_BENCH=OFF >&2
# The build talks on stderr: stdout is the package's path alone.
cmake --build "$build_dir" -j "$(nproc)" >&2
rm -f "$build_dir"/quarvex_*.deb
(cd "$build_dir" && cpack -G DEB >cpack.log) || { cat "$build_dir/cpack.log"; exit 1; }
package=$(ls "$build_dir"/quarvex_*_amd64.deb)
echo "$package"
