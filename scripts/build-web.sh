#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page alone: the core compiled to WebAssembly with Debian's emscripten
# (installed when missing) and the static site around it, into ./build/web (or
# $QUARVEX_WEB_DIR). The compiler's own build lies in ./build-web (or
# $QUARVEX_WEB_BUILD_DIR). Open build/web/index.html from disk, or serve the folder. The
# same page as one HTML file, to pass on, goes to build/web-single/quarvex.html (or
# $QUARVEX_WEB_SINGLE_FILE).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUARVEX_WEB_BUILD_DIR:-$root/build-web}
site_dir=${QUARVEX_WEB_DIR:-$root/build/web}
single_file=${QUARVEX_WEB_SINGLE_FILE:-$root/build/web-single/quarvex.html}

bash "$root/scripts/install-deps.sh" emscripten
# The bundler that joins the page's modules into one script.
bash "$root/scripts/install-web-tools.sh"

# Debian's emscripten runs its JavaScript tools with Node and the modules Debian ships
# (acorn among them); a Node that is not Debian's own does not look in that folder.
acorn_dir=$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn/package.json$')")
export NODE_PATH=$(dirname "$acorn_dir")${NODE_PATH:+:$NODE_PATH}

# ccache matches objects by paths relative to the checkout, so another clone of the same
# sources (a new CI checkout, a second worktree) reuses them, as scripts/build.sh does.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DQUARVEX_BUILD_WEB=ON -DQUARVEX_BUILD_CLI=OFF -DQUARVEX_BUILD_GUI=OFF \
  -DQUARVEX_BUILD_TESTS=OFF -DQUARVEX_BUILD_BENCH=OFF -DQUARVEX_WEB_SITE_DIR="$site_dir" \
  -DQUARVEX_WEB_SINGLE_FILE="$single_file" \
  >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --build "$build_dir" --target quarvex_site -j "$(nproc)" 2>&1 | tee "$log"
# A name in web/asyncify_only.json that matches nothing means the list has drifted from
# the code: a function on the way to a progress step may no longer suspend.
if grep -q 'Asyncify onlylist contained a non-matching pattern' "$log"; then
  echo "error: web/asyncify_only.json names functions the core does not have (above)" >&2
  exit 1
fi
echo "web page: $site_dir/index.html"
echo "as one file: $single_file"
