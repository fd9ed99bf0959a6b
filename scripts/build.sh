#!/usr/bin/env bash
# Configures and builds Quarvex into ./build (or $QUARVEX_BUILD_DIR), installing any
# missing Debian package first. Extra arguments go to cmake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUARVEX_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
# ccache (when the build finds it) matches objects by paths relative to the checkout, so
# another clone of the same sources reuses them.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
