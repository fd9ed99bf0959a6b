#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the benchmark and runs it: the plain and the fast
# search side by side at every depth, and the time and memory of writing a large page.
# Takes a few minutes, mostly the plain search at the deepest level.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUARVEX_BUILD_DIR:-$root/build}

bash "$root/scripts/build.sh"
"$build_dir/bin/quarvex_bench" "$@"
