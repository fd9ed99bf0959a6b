#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke test of the real window: starts a private Xvfb, runs quarvex from a temporary
# program folder and drives it with xdotool as a person would (type a phrase over the
# prompt, press Start counting, close the outcome box, choose Exit). Then checks the
# result page, the request to open it and the exit code.
#
# Usage: window_smoke.sh QUARVEX_EXECUTABLE DATA_FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or xwininfo).
set -uo pipefail

readonly kSkip=77
readonly kPhrase='hello world'
# Deadlines in seconds; every wait polls a condition and ends as soon as it holds.
readonly kStartDeadline=30
readonly kCountDeadline=90
readonly kStepDeadline=15

if [ $# -ne 2 ]; then
  echo "usage: $0 QUARVEX_EXECUTABLE DATA_FOLDER" >&2
  exit 2
fi
quarvex_exe=$1
data_dir=$2

for tool in Xvfb xdotool xwininfo; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (Debian packages xvfb, xdotool, x11-utils)"
    exit $kSkip
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quarvex-smoke.XXXXXX")
xvfb_pid=
quarvex_pid=
passed=0

cleanup() {
  [ -n "$quarvex_pid" ] && kill "$quarvex_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  if [ "$passed" = 1 ]; then
    rm -rf "$work"
  else
    echo "(the test's files are kept in $work)"
  fi
}
trap cleanup EXIT

# Prints what the display and the program show, then fails the test.
fail() {
  echo "FAILED: $*"
  if [ -n "${DISPLAY:-}" ]; then
    echo "--- windows on $DISPLAY:"
    xwininfo -root -tree 2>&1 | grep -v 'has no name' | head -40
    if command -v import >/dev/null 2>&1 && import -window root "$work/screen.png" 2>/dev/null; then
      echo "--- screenshot: $work/screen.png"
    fi
  fi
  echo "--- quarvex stderr:"
  cat "$work/quarvex.err" 2>/dev/null
  echo "--- open requests:"
  cat "$work/opened" 2>/dev/null
  echo "--- Xvfb log:"
  cat "$work/xvfb.log" 2>/dev/null
  exit 1
}

# shellcheck source=../support/wait_until.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait_until.sh"

# One xdotool action; a hung or failed action fails the test.
xdo() { timeout $kStepDeadline xdotool "$@" || fail "xdotool $* did not succeed"; }
running() { kill -0 "$quarvex_pid" 2>/dev/null; }
ended() { ! running; }
# A visible window whose title matches the pattern, in $found.
visible_window() {
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$found" ]
}
no_visible_window() { ! visible_window "$1"; }
# A visible window of the program other than the main window, in $found: the box that
# the count ends with, whatever it says. Tooltips and popups (override-redirect) are
# not boxes.
other_window() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^quarvex$' 2>/dev/null); do
    [ "$id" = "$main_window" ] && continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: no' || continue
    found=$id
    return 0
  done
  return 1
}
display_ready() { [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
page_open_requested() { [ -s "$work/opened" ]; }

# --- A private X server on the first free display; it writes the number when ready.
# -noreset: by default the server resets whenever its last client leaves, and a reset
# drops every client still connecting, so the program could lose its connection to an
# xdotool poll that ends at the moment it starts.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_until $kStartDeadline "Xvfb display number" display_ready
kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# --- The program folder: the executable with the shipped alphabets and the English
# language file beside it; the stored language keeps the language dialog away.
program_dir="$work/program"
mkdir -p "$program_dir" "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$quarvex_exe" "$program_dir/quarvex" || fail "cannot copy $quarvex_exe"
for name in 1.abc 2.abc ENGLISH.lng; do
  cp "$data_dir/$name" "$program_dir/" || fail "cannot copy $data_dir/$name"
done
printf '[GENERAL]\r\nLANGUAGE=ENGLISH\r\n' >"$program_dir/Quarvex.ini"

# --- Openers that only record what they were asked to open, one line per request with
# the opener's name, so no real browser starts and the test sees which one Qt chose.
for opener in xdg-open browser; do
  cat >"$work/bin/$opener" <<EOF
#!/bin/sh
echo "$opener \$*" >>"$work/opened"
EOF
  chmod +x "$work/bin/$opener"
done

# --- Start the program, from another folder so that only its own folder counts, in an
# environment with no desktop and none of the user's files.
(
  cd / || exit 1
  exec env -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
    -u GNOME_DESKTOP_SESSION_ID QT_QPA_PLATFORM=xcb HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" PATH="$work/bin:$PATH" BROWSER="$work/bin/browser" \
    timeout $((kStartDeadline + kCountDeadline + 3 * kStepDeadline)) "$program_dir/quarvex" \
    >"$work/quarvex.out" 2>"$work/quarvex.err"
) &
quarvex_pid=$!

wait_until $kStartDeadline "main window 'Quarvex'" visible_window '^Quarvex$'
main_window=$found
# No window manager: the window stands where the program put it, without a frame, and
# its client area of 94 pixels sits below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main_window")"
[ -n "${HEIGHT:-}" ] || fail "no geometry of the main window $main_window"
menu_height=$((HEIGHT - 94))
client_x=$X
client_y=$((Y + menu_height))

# --- Type the phrase as a new user does, straight away: the phrase box (Edit1) has the
# focus with its prompt selected, so the typing replaces the prompt. The pointer waits
# outside the window, where it raises no tooltip.
xdo mousemove --sync 0 0
xdo windowfocus --sync "$main_window"
xdo type --delay 20 "$kPhrase"

# --- Press Start counting (SpeedButton1 at 448,16 145x49) and wait for the box the
# count ends with.
xdo mousemove --sync $((client_x + 520)) $((client_y + 40)) click 1
xdo mousemove --sync 0 0
wait_until $kCountDeadline "box at the end of the count" other_window
box=$found
box_title=$(xdotool getwindowname "$box")
echo "outcome box: $box_title"
count=$(sed -n 's/^Found \([0-9][0-9]*\) .*/\1/p' <<<"$box_title")
if [ -z "$count" ] || [ "$count" -eq 0 ]; then
  fail "the count ended in the box '$box_title', not 'Found N ...'"
fi

# --- Close the box with Enter (its OK button is the default); the found page is opened
# after the box closes.
xdo windowfocus --sync "$box"
xdo key Return
wait_until $kStepDeadline "closing of the outcome box" no_visible_window '^Found '
wait_until $kStepDeadline "request to open the page" page_open_requested
running || fail "quarvex ended before the Exit command"

# --- Exit is the first item of the menu bar (File1); it ends the program at once.
xdo mousemove --sync $((client_x + 18)) $((Y + menu_height / 2)) click 1
wait_until $kStepDeadline "end of quarvex after Exit" ended
wait "$quarvex_pid"
status=$?
quarvex_pid=
[ "$status" -eq 0 ] || fail "quarvex ended with exit code $status (124: killed by timeout)"

# --- The page in the program folder, in windows-1251 (the phrase is plain ASCII), with
# the phrase and the count the box announced.
page="$program_dir/result.html"
[ -s "$page" ] || fail "no result.html in the program folder"
grep -q 'charset=windows-1251' "$page" || fail "result.html does not declare windows-1251"
grep -qF "<font color=blue>$kPhrase</font>" "$page" || fail "result.html lacks the phrase"
grep -qF "Found <b>$count</b>" "$page" || fail "result.html does not state the $count matches"

# --- Exactly one request, to xdg-open (found first in PATH), for the page's file URL.
expected="xdg-open file://$page"
[ "$(cat "$work/opened")" = "$expected" ] ||
  fail "open requests differ from '$expected'"

passed=1
echo "PASSED: '$kPhrase' gave $count matches on $DISPLAY; page opened with xdg-open"
