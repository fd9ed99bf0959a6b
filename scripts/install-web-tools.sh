#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the web page's build and check tools (esbuild, which bundles the page's modules,
# and ESLint) at the versions package-lock.json pins, into ./node_modules. Fails where npm
# or the registry is out of reach: the page cannot be assembled without its bundler.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v npm >/dev/null; then
  bash "$root/scripts/install-deps.sh" npm
fi
cd "$root"
# Already installed at the locked versions: nothing to do (npm ci would start over).
if node -e '
  const lock = require("./package-lock.json").packages;
  for (const name of ["esbuild", "eslint", "@eslint/js", "globals"]) {
    const installed = require(`./node_modules/${name}/package.json`).version;
    if (installed !== lock[`node_modules/${name}`].version) process.exit(1);
  }
' 2>/dev/null; then
  exit 0
fi
npm ci --no-audit --no-fund --loglevel=error >/dev/null
