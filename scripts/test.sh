#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (the window tests on
# Qt's offscreen platform, so no display is needed). With QUARVEX_SANITIZE=1 the build
# and the tests run under the address and undefined-behaviour sanitizers instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${QUARVEX_SANITIZE:-0}" = 1 ]; then
  export QUARVEX_BUILD_DIR=${QUARVEX_BUILD_DIR:-$root/build-sanitize}
  bash "$root/scripts/build.sh" -DQUARVEX_SANITIZE=ON -DQUARVEX_BUILD_BENCH=OFF
else
  export QUARVEX_BUILD_DIR=${QUARVEX_BUILD_DIR:-$root/build}
  bash "$root/scripts/build.sh"
fi
cd "$QUARVEX_BUILD_DIR"
ctest --output-on-failure -j "$(nproc)"
