#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's benchmark: builds the page and the command line, then prints the time
# of a count in headless Chromium side by side with the native command line (medians;
# the goal is within 2x of native), and the time of the figures worked out after it. Optional argument: the number of runs (default 5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUARVEX_BUILD_DIR:-$root/build}

bash "$root/scripts/build-web.sh" >/dev/null
bash "$root/scripts/install-web-test-deps.sh"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target quarvex-cli -j "$(nproc)" >/dev/null
# The compiled core the benchmark runs in Node, where the web build left it.
export QUARVEX_WEB_CORE=${QUARVEX_WEB_BUILD_DIR:-$root/build-web}/bin/quarvex_core.js
node "$root/tests/web/bench.js" "${QUARVEX_WEB_DIR:-$root/build/web}" "$build_dir/bin/quarvex-cli" \
  "$root/data" "${1:-5}"
