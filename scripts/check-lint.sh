#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, listing the problems, when the web page's JavaScript (web/site, web/tools,
# tests/web) breaks the rules of eslint.config.js. ESLint comes from package-lock.json.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash "$root/scripts/install-web-tools.sh"
node_modules/.bin/eslint --max-warnings 0 web/site web/tools tests/web eslint.config.js
echo "lint: the web page's JavaScript passes ESLint"
