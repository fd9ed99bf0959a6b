#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the browser driver of the web page's tests and benchmark: puppeteer-core, at
# the version tests/web/package-lock.json pins, into tests/web/node_modules. It drives
# Debian's chromium and downloads no browser. Where npm or the registry is out of reach
# it warns, and the browser tests say so and are skipped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v npm >/dev/null; then
  bash "$root/scripts/install-deps.sh" npm || true
fi
if ! command -v npm >/dev/null; then
  echo "warning: npm is missing; the browser tests will be skipped" >&2
  exit 0
fi
cd "$root/tests/web"
# Already installed at the locked version: nothing to do (npm ci would start over).
if node -e '
  const want = require("./package-lock.json").packages["node_modules/puppeteer-core"].version;
  process.exit(require("./node_modules/puppeteer-core/package.json").version === want ? 0 : 1);
' 2>/dev/null; then
  exit 0
fi
if ! PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null; then
  echo "warning: could not install puppeteer-core; the browser tests will be skipped" >&2
fi
