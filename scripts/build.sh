#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Quarvex into ./build (or $QUARVEX_BUILD_DIR), installing any
# missing Debian package first. Extra arguments go to cmake's configure step.
# $QUARVEX_BUILD_TARGETS, when set, names the targets to build instead of all of them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUARVEX_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
# ccache (when the build finds it) matches objects by paths relative to the checkout, so
# another clone of the same sources reuses them.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
targets=()
for target in ${QUARVEX_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
