#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the benchmark need, and any
# further packages named as arguments (scripts/fuzz.sh adds clang), calling apt-get only
# for those that are missing. Chromium is wanted but not required: where it cannot be
# installed, the browser tests say so and are skipped.
set -euo pipefail

required=(
  build-essential cmake pkg-config clang-format ccache git
  libgtest-dev libgmock-dev libbenchmark-dev
  wamerican
  libcli11-dev nlohmann-json3-dev unicode-data
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation
  xvfb xauth xdotool x11-utils
  desktop-file-utils
  dpkg-dev lintian man-db
  "$@"
)
optional=(chromium)

# The packages of the arguments that are not installed yet.
missing_of() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      echo "$package"
    fi
  done
}

mapfile -t missing_required < <(missing_of "${required[@]}")
mapfile -t missing_optional < <(missing_of "${optional[@]}")
if [ ${#missing_required[@]} -eq 0 ] && [ ${#missing_optional[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
if [ ${#missing_required[@]} -gt 0 ]; then
  echo "Installing: ${missing_required[*]}"
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing_required[@]}"
fi
if [ ${#missing_optional[@]} -gt 0 ]; then
  echo "Installing: ${missing_optional[*]}"
  if ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing_optional[@]}"; then
    echo "warning: could not install ${missing_optional[*]}; the browser tests will be skipped" >&2
  fi
fi
