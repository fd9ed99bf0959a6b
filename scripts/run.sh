#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program from the build folder,
# where the shipped alphabet, language and help files lie beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUARVEX_BUILD_DIR:-$root/build}

bash "$root/scripts/build.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open; count with the command line instead:"
  echo "  $build_dir/bin/quarvex-cli --depth normal --alphabet 1 WORD"
  "$build_dir/bin/quarvex-cli" --depth normal --alphabet 1 WORD || true
  exit 0
fi
exec "$build_dir/bin/quarvex" "$@"
