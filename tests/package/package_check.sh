#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package as a user gets it (apt-get install ./quarvex_*.deb) and
# checks it as an unprivileged user meets it: quarvex-cli by name writes its page into
# the user's XDG folder and reads the settings from there, as /usr/lib/quarvex cannot be
# written; the window starts by name under its own Xvfb, stores the language choice in the
# user's settings and writes its page beside the command line's; man finds both pages and
# the completion answers. Then it purges the
# package and checks that every file it had installed is gone. A quarvex package left
# installed by an earlier run is purged first.
#
# Usage: package_check.sh DEB_FILE
# Exit status: 0 passed, 1 failed, 77 skipped (not root and no sudo without a password,
# or no apt-get; on CI, where it must run, that is a failure instead).
set -uo pipefail

readonly kSkip=77
readonly kStartDeadline=30
readonly kStepDeadline=15
readonly kFolder=/usr/lib/quarvex

if [ $# -ne 1 ]; then
  echo "usage: $0 DEB_FILE" >&2
  exit 2
fi
deb=$(readlink -f "$1")

skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAILED: $* (CI must run the package check)"
    exit 1
  fi
  echo "SKIPPED: $*"
  exit $kSkip
}

[ -f "$deb" ] || { echo "FAILED: no package $1"; exit 1; }
command -v apt-get >/dev/null 2>&1 || skip "no apt-get to install the package with"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || skip "installing a package needs root or sudo without a password"
  as_root=(sudo -n)
fi
# The user the checks run as: nobody when started as root (root writes anywhere), else
# the user who runs this.
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

work=$(mktemp -d "${TMPDIR:-/tmp}/quarvex-package.XXXXXX")
chmod 755 "$work"
xvfb_pid=
window_pid=
cleanup() {
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  "${as_root[@]}" apt-get purge -y -qq quarvex >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  for log in "$work"/*.log "$work"/*.err; do
    [ -s "$log" ] && { echo "--- $log:"; tail -n 20 "$log"; }
  done
  exit 1
}

# shellcheck source=../support/wait_until.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait_until.sh"

export DEBIAN_FRONTEND=noninteractive
# --- Install, after purging what an earlier run may have left.
if dpkg-query -W -f='${Status}' quarvex 2>/dev/null | grep -q "installed"; then
  "${as_root[@]}" apt-get purge -y -qq quarvex >"$work/purge-before.log" 2>&1 ||
    fail "could not purge the quarvex installed before"
fi
"${as_root[@]}" apt-get install -y -qq "$deb" >"$work/install.log" 2>&1 ||
  fail "apt-get install $deb did not succeed"
dpkg -L quarvex >"$work/files" || fail "dpkg knows no files of quarvex"
for program in quarvex quarvex-cli; do
  [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program is not on the PATH as /usr/bin/$program"
  [ -x "$kFolder/$program" ] || fail "no $kFolder/$program"
done
ls -A "$kFolder" >"$work/folder-before"
# Every word list shipped is under a licence the copyright file states.
for list in "$kFolder"/words/*.txt; do
  grep -qx "Files: data/words/$(basename "$list")" /usr/share/doc/quarvex/copyright ||
    fail "/usr/share/doc/quarvex/copyright states no licence for words/$(basename "$list")"
done

# --- The user: a home of its own, and a working folder where it may write.
home=$work/home
mkdir -p "$home/work"
[ ${#as_user[@]} -eq 0 ] || chown -R nobody:nogroup "$home"
# run_as_user COMMAND...: runs COMMAND as the user, from its working folder, with only
# the environment a login gives (plus what the caller adds with env).
run_as_user() {
  (cd "$home/work" && "${as_user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@")
}
run_as_user test -w "$kFolder" && fail "the user can write into $kFolder; run as an unprivileged user"

# --- quarvex-cli by name: the page in ~/.local/share/quarvex; the depth the window stored
# in ~/.config/quarvex/Quarvex.ini (quick) is not the command line's, which counts at normal.
run_as_user mkdir -p "$home/.config/quarvex" || fail "cannot make the user's settings folder"
run_as_user sh -c 'printf "[General]\nSearch=1\n" >"$HOME/.config/quarvex/Quarvex.ini"'
output=$(run_as_user quarvex-cli --json --alphabet 1 WORD 2>"$work/cli.err") ||
  fail "quarvex-cli --json --alphabet 1 WORD did not succeed: $output"
page=$home/.local/share/quarvex/result.html
[[ $output == *"\"page\":\"$page\""* ]] || fail "quarvex-cli did not write its page to $page: $output"
[[ $output == *'"depth":"normal"'* ]] || fail "quarvex-cli took the window's depth stored in ~/.config/quarvex: $output"
grep -q 'Found <b>2306</b>' "$page" || fail "$page does not hold the count"
# XDG_DATA_HOME moves the page.
output=$(run_as_user XDG_DATA_HOME="$home/data" quarvex-cli --json --depth quick WORD 2>>"$work/cli.err") ||
  fail "quarvex-cli with XDG_DATA_HOME did not succeed: $output"
[ -s "$home/data/quarvex/result.html" ] || fail "XDG_DATA_HOME did not move the page: $output"
# Root may write anywhere, yet a run of root leaves the program's folder alone too.
if [ "$(id -u)" -eq 0 ]; then
  mkdir -p "$work/root-home"
  (cd "$work/root-home" && env -i HOME="$work/root-home" PATH=/usr/bin:/bin quarvex-cli --depth quick WORD \
    >"$work/root.log" 2>&1) || fail "quarvex-cli as root did not succeed"
  [ -s "$work/root-home/.local/share/quarvex/result.html" ] || fail "root's page is not in root's XDG folder"
fi
shipped=$(find "$kFolder" -maxdepth 1 -name '*.abc' | wc -l)
listed=$(run_as_user quarvex-cli --list-alphabets | wc -l)
[ "$shipped" -gt 0 ] && [ "$listed" -eq "$shipped" ] ||
  fail "quarvex-cli lists $listed alphabets of the $shipped shipped"

# --- Man pages and completion, as installed.
for page_name in quarvex quarvex-cli; do
  man -w "$page_name" >/dev/null 2>&1 || fail "man finds no page $page_name"
done
completion=$(run_as_user bash -c 'source /usr/share/bash-completion/completions/quarvex-cli &&
  COMP_WORDS=(quarvex-cli --alphabet Gre) COMP_CWORD=2 && _quarvex_cli && echo "${COMPREPLY[*]}"')
[[ " $completion " == *' Greek\ numerals '* ]] || fail "the installed completion offered '$completion'"

# --- The window, by name, under a private Xvfb and without a window manager, driven as
# a person would: at its first start it asks for the language (its OK button pressed),
# which it stores in ~/.config/quarvex; a count of a phrase writes the page into
# ~/.local/share/quarvex and asks the desktop to open it (xdg-open only records that).
if command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
  rm -f "$home/.config/quarvex/Quarvex.ini" "$page"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  display_ready() { [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
  wait_until $kStartDeadline "Xvfb display number" display_ready
  export DISPLAY=":$(head -n 1 "$work/display")"
  mkdir -p "$work/runtime" "$work/bin"
  chmod 700 "$work/runtime"
  printf '#!/bin/sh\necho "$*" >>"%s/opened"\n' "$home" >"$work/bin/xdg-open"
  chmod 755 "$work/bin" "$work/bin/xdg-open"
  [ ${#as_user[@]} -eq 0 ] || chown nobody:nogroup "$work/runtime"
  run_as_user DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    PATH="$work/bin:/usr/bin:/bin" timeout 120 quarvex >"$work/window.log" 2>"$work/window.err" &
  window_pid=$!
  named_window() {
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ]
  }
  xdo() { timeout $kStepDeadline xdotool "$@" || fail "xdotool $* did not succeed"; }
  # In the language dialog, ENGLISH is typed into its list's edit box (256,16 225x22),
  # whichever language comes first there, and its OK button (343,57 75x25) pressed.
  wait_until $kStartDeadline "language dialog" named_window '^Language selection$'
  eval "$(xdotool getwindowgeometry --shell "$found")"
  xdo mousemove --sync $((X + 330)) $((Y + 27)) click 1
  xdo key ctrl+a
  xdo type --delay 20 ENGLISH
  xdo mousemove --sync $((X + 380)) $((Y + 69)) click 1
  wait_until $kStartDeadline "main window 'Quarvex' after the language dialog" named_window '^Quarvex$'
  main=$found
  grep -qx 'Language=ENGLISH' "$home/.config/quarvex/Quarvex.ini" 2>/dev/null ||
    fail "the window did not store the language in ~/.config/quarvex/Quarvex.ini"
  # The phrase box has the focus; Start counting (448,16 145x49) lies in the client area
  # of 94 pixels below the menu bar.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdo mousemove --sync 0 0
  xdo windowfocus --sync "$main"
  xdo type --delay 20 "hello world"
  xdo mousemove --sync $((X + 520)) $((Y + HEIGHT - 94 + 40)) click 1
  wait_until 90 "box at the end of the count" named_window '^Found '
  xdo windowfocus --sync "$found"
  xdo key Return
  opened() { [ -s "$home/opened" ]; }
  wait_until $kStepDeadline "request to open the page" opened
  [ "$(cat "$home/opened")" = "file://$page" ] ||
    fail "the window asked to open $(cat "$home/opened"), not file://$page"
  grep -qF '<font color=blue>hello world</font>' "$page" || fail "the window's page lacks the phrase"
  kill "$window_pid" 2>/dev/null
  wait "$window_pid" 2>/dev/null
  window_pid=
  kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
  window="the window stored its language and wrote its page there too"
else
  window="the window was not started (no Xvfb or xdotool)"
fi
ls -A "$kFolder" | cmp -s - "$work/folder-before" ||
  fail "something was written into $kFolder: $(ls -A "$kFolder" | comm -13 "$work/folder-before" -)"

# --- Purge: every file the package had installed is gone, and its folder with them.
"${as_root[@]}" apt-get purge -y -qq quarvex >"$work/purge.log" 2>&1 || fail "apt-get purge quarvex did not succeed"
dpkg-query -W -f='${Status}' quarvex 2>/dev/null | grep -q "installed" && fail "quarvex is still installed"
left=()
while IFS= read -r path; do
  # Folders the package shares with the system (/usr, /usr/bin, ...) stay.
  [ -d "$path" ] && [ ! -L "$path" ] && [[ $path != "$kFolder"* && $path != /usr/share/doc/quarvex* ]] && continue
  [ -e "$path" ] || [ -L "$path" ] && left+=("$path")
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "the purge left ${left[*]}"

echo "PASSED: installed $(basename "$deb"), quarvex-cli wrote to the user's XDG folders, $window;" \
  "purged with nothing left"
