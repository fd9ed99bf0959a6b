#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (the window tests on
# Qt's offscreen platform, so no display is needed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUARVEX_BUILD_DIR:-$root/build}

bash "$root/scripts/build.sh"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
