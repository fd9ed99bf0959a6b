#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the desktop program from the build folder,
# where the shipped alphabet, language and help files lie beside it.
#   scripts/run.sh --web [PORT]   builds the web page and serves build/web on
#                                 127.0.0.1 (PORT, default 8666) until Ctrl+C
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUARVEX_BUILD_DIR:-$root/build}

if [ "${1:-}" = --web ]; then
  bash "$root/scripts/build-web.sh"
  site_dir=${QUARVEX_WEB_DIR:-$root/build/web}
  echo "The page also opens straight from disk: file://$site_dir/index.html"
  exec node "$root/web/tools/static_server.js" "$site_dir" "${2:-8666}"
fi

# Only the programs and the files beside them: the tests are the test command's to build.
# The build's own lines go to a log, shown only when it fails.
bash "$root/scripts/install-deps.sh"
echo "Building Quarvex (the first build takes a few minutes)..."
mkdir -p "$build_dir"
log=$build_dir/run-build.log
if ! QUARVEX_BUILD_TARGETS="quarvex quarvex-cli quarvex_data" bash "$root/scripts/build.sh" \
  >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "The build failed; its whole output is in $log" >&2
  exit 1
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open; count with the command line instead:"
  echo "  $build_dir/bin/quarvex-cli --depth normal --alphabet 1 WORD"
  "$build_dir/bin/quarvex-cli" --depth normal --alphabet 1 WORD || true
  exit 0
fi
echo "Starting Quarvex"
exec "$build_dir/bin/quarvex" "$@"
