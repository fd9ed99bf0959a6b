#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds ARCHITECTURE.md's table of rooms against the source tree: every room it lists is a
# folder that builds a layer of that name (or is a front end), the layers in the order
# they build, and every layer the tree builds is listed.
# Usage: architecture_check.sh SOURCE_DIR
set -euo pipefail
root=$1
map=$root/ARCHITECTURE.md

# The rooms as the map lists them: the first column of the table after the rooms marker.
listed=$(awk '/<!-- rooms:/ {on = 1; next} on && /^\| `/ {gsub(/[`\/| ]/, "", $2); print $2}
              on && /^$/ {if (seen) exit} on && /^\|/ {seen = 1}' FS='|' "$map")
# The layers the tree builds (quarvex_layer(NAME ...)), and the three front ends.
built=$(cd "$root" && grep -l '^quarvex_layer(' */CMakeLists.txt | xargs -n1 dirname | sort)
front_ends="cli gui web"

status=0
for room in $listed; do
  if [ ! -d "$root/$room" ]; then
    echo "ARCHITECTURE.md lists $room/, which is no folder" >&2
    status=1
  elif ! grep -qx "$room" <<<"$built" && ! grep -qw "$room" <<<"$front_ends"; then
    echo "ARCHITECTURE.md lists $room/, which builds no layer" >&2
    status=1
  fi
done
for layer in $built; do
  if ! grep -qx "$layer" <<<"$listed"; then
    echo "$layer/ builds a layer that ARCHITECTURE.md does not list" >&2
    status=1
  fi
done
# The layers below the front ends in the order the top-level CMakeLists.txt adds them,
# which is the order the map gives them; the front ends stand side by side.
layers=$(grep -vxF "$(tr ' ' '\n' <<<"$front_ends")" <<<"$listed")
order=$(sed -n 's/^ *add_subdirectory(\([a-z]*\))$/\1/p' "$root/CMakeLists.txt" | grep -xF "$layers" || true)
if [ "$order" != "$layers" ]; then
  echo "ARCHITECTURE.md lists the layers as: $(tr '\n' ' ' <<<"$layers")" >&2
  echo "the build adds them as:              $(tr '\n' ' ' <<<"$order")" >&2
  status=1
fi
[ $status -eq 0 ] && echo "ARCHITECTURE.md lists every room, in the order they build"
exit $status
