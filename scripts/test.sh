#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test twice: once as built
# for use, once built with the address and undefined-behaviour sanitizers. The window
# tests run on Qt's offscreen platform and the window smoke test on its own Xvfb, so no
# display is needed. QUARVEX_SANITIZE=0 skips the sanitizer pass, QUARVEX_SANITIZE=only
# runs just that pass (without the web page's own tests, which the plain pass runs). Every C++ file must follow .clang-format first. The web page is
# built too (scripts/build-web.sh), with the browser driver of its tests (puppeteer-core
# from tests/web/package-lock.json); the browser tests are skipped where Chromium or the
# driver cannot be installed. The plain pass also builds the Debian package
# (scripts/package.sh), checks it with lintian and installs, uses and purges it
# (tests/package/package_check.sh, which needs root or sudo). The plain pass is compiled
# with the package's flags (scripts/package-flags.sh), so the package build after it takes
# every object from ccache. Each step prints the seconds it took, and the end of the log
# sums them up.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=${QUARVEX_SANITIZE:-1}

source "$root/scripts/step-times.sh"
trap print_step_times EXIT

# Runs the suite in the build folder $1; further arguments go to ctest.
run_tests() {
  local dir=$1
  shift
  (cd "$dir" && ctest --output-on-failure -j "$(nproc)" "$@")
}
# Builds the Debian package and sets $package to its path.
build_package() {
  package=$(bash "$root/scripts/package.sh" | tail -n 1)
}

step "install missing packages" bash "$root/scripts/install-deps.sh"
step "layout" bash "$root/scripts/check-format.sh"
step "licence lines" bash "$root/scripts/check-licence-headers.sh"
step "lint" bash "$root/scripts/check-lint.sh"
step "web page build" bash "$root/scripts/build-web.sh"
step "browser driver" bash "$root/scripts/install-web-test-deps.sh"

if [ "$sanitize" != only ]; then
  build_dir=${QUARVEX_BUILD_DIR:-$root/build}
  source "$root/scripts/package-flags.sh"
  step "plain build" env QUARVEX_BUILD_DIR="$build_dir" bash "$root/scripts/build.sh" \
    "${package_flags[@]}"
  step "plain tests" run_tests "$build_dir"
  # The Debian package, installed, used as an unprivileged user and purged again (skipped
  # without root or sudo, except on CI).
  step "package build" build_package
  step "package lintian" lintian --fail-on error,warning "$package"
  package_status=0
  step "package check" bash "$root/tests/package/package_check.sh" "$package" || package_status=$?
  [ $package_status -eq 0 ] || [ $package_status -eq 77 ] || exit $package_status
fi
if [ "$sanitize" != 0 ]; then
  step "sanitizer build" env QUARVEX_BUILD_DIR="$root/build-sanitize" bash "$root/scripts/build.sh" \
    -DQUARVEX_SANITIZE=ON -DQUARVEX_BUILD_BENCH=OFF
  # The web page's own tests run once, in the plain pass: they drive the same WebAssembly
  # site in both trees, and the native code they compare it with runs under the sanitizers
  # in the core and command-line tests.
  step "sanitizer tests" run_tests "$root/build-sanitize" -E '^(web_page_in_browser|web_core_matches_native)$'
fi
