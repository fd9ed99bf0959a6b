#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced with $root set to the checkout: sets package_flags to the cmake arguments the
# Debian package is compiled with (Debian's hardening flags). scripts/package.sh builds
# the package with them; scripts/test.sh builds its plain pass with them too, so the
# tests run the program as it is packaged and the package build finds every object of
# that pass in ccache instead of compiling it again. The flags are asked for in the
# checkout, whose path they map to "." in the debugging data.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
package_flags=(
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
  "-DCMAKE_CXX_FLAGS=$(cd "$root" && dpkg-buildflags --get CXXFLAGS) $(cd "$root" && dpkg-buildflags --get CPPFLAGS)"
  "-DCMAKE_EXE_LINKER_FLAGS=$(cd "$root" && dpkg-buildflags --get LDFLAGS)"
)
