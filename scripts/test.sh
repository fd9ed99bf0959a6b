#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test twice: once as built
# for use, once built with the address and undefined-behaviour sanitizers. The window
# tests run on Qt's offscreen platform and the window smoke test on its own Xvfb, so no
# display is needed. QUARVEX_SANITIZE=0 skips the sanitizer pass, QUARVEX_SANITIZE=only
# runs just that pass. Every C++ file must follow .clang-format first. The web page is
# built too (scripts/build-web.sh), with the browser driver of its tests (puppeteer-core
# from tests/web/package-lock.json); the browser tests are skipped where Chromium or the
# driver cannot be installed. The plain pass also builds the Debian package
# (scripts/package.sh), checks it with lintian and installs, uses and purges it
# (tests/package/package_check.sh, which needs root or sudo).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=${QUARVEX_SANITIZE:-1}

# Builds into $1 with the further cmake arguments and runs the whole suite there.
run_suite() {
  local build_dir=$1
  shift
  echo "== tests in $build_dir"
  QUARVEX_BUILD_DIR=$build_dir bash "$root/scripts/build.sh" "$@"
  (cd "$build_dir" && ctest --output-on-failure -j "$(nproc)")
}

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/check-format.sh"
bash "$root/scripts/check-licence-headers.sh"
bash "$root/scripts/check-lint.sh"
bash "$root/scripts/build-web.sh"
bash "$root/scripts/install-web-test-deps.sh"

if [ "$sanitize" != only ]; then
  run_suite "${QUARVEX_BUILD_DIR:-$root/build}"
  # The Debian package, installed, used as an unprivileged user and purged again (skipped
  # without root or sudo, except on CI).
  echo "== the Debian package"
  package=$(bash "$root/scripts/package.sh" | tail -n 1)
  lintian --fail-on error,warning "$package"
  package_status=0
  bash "$root/tests/package/package_check.sh" "$package" || package_status=$?
  [ $package_status -eq 0 ] || [ $package_status -eq 77 ] || exit $package_status
fi
if [ "$sanitize" != 0 ]; then
  run_suite "$root/build-sanitize" -DQUARVEX_SANITIZE=ON -DQUARVEX_BUILD_BENCH=OFF
fi
