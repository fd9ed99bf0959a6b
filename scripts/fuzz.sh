#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang into ./build-fuzz (or $QUARVEX_FUZZ_BUILD_DIR)
# and runs each for a while, one after another, on a scratch copy of its corpus, then
# prints how many inputs each one ran. Installs clang and libclang-rt-14-dev when missing.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]   fuzz each target SECONDS (default 60)
#   scripts/fuzz.sh --merge [TARGET...]     add to the checked-in corpus in fuzz/corpus
#                                           the scratch inputs that reach new code
#
# Targets: ini_reader_fuzzer data_files_fuzzer search_fuzzer code_page_fuzzer (default: all). The
# checked-in corpus changes only with --merge; a crash or failed check leaves its input
# as build-fuzz/fuzz-work/TARGET/crash-* and makes the script fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUARVEX_FUZZ_BUILD_DIR:-$root/build-fuzz}
all_targets=(ini_reader_fuzzer data_files_fuzzer search_fuzzer code_page_fuzzer)

merge=0
seconds=60
if [ "${1:-}" = --merge ]; then
  merge=1
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
  if [[ ! " ${all_targets[*]} " =~ " $target " ]]; then
    echo "unknown target: $target (known: ${all_targets[*]})" >&2
    exit 2
  fi
done

bash "$root/scripts/install-deps.sh" clang libclang-rt-14-dev
# The whole fuzz build carries the coverage feedback libFuzzer steers by, and the
# sanitizers turn silent memory faults into crashes.
fuzz_flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
fuzz_flags+=" -fno-sanitize-recover=undefined"
CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$fuzz_flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQUARVEX_FUZZ=ON -DQUARVEX_BUILD_GUI=OFF -DQUARVEX_BUILD_TESTS=OFF \
  -DQUARVEX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target "${targets[@]}" -j "$(nproc)"

# Options every run shares: file names and line structure from the shipped files help
# the INI targets, and a search input that takes more than 10 s is a fault of its own.
dictionary_of() {
  case $1 in
    ini_reader_fuzzer | data_files_fuzzer) echo "-dict=$root/fuzz/ini_files.dict" ;;
  esac
}

failed=0
total=0
for target in "${targets[@]}"; do
  work=$build_dir/fuzz-work/$target
  mkdir -p "$work/corpus"
  if [ $merge = 1 ]; then
    # Only new code reached counts, not new hit counts of code already reached, so
    # the checked-in corpus stays at tens of files.
    "$build_dir/bin/$target" -set_cover_merge=1 -use_counters=0 "$root/fuzz/corpus/$target" \
      "$work/corpus" 2>&1 | sed -nE "s/^MERGE-OUTER: ([0-9]+) new files.*/$target: \1 files added/p"
    echo "$target: $(ls "$root/fuzz/corpus/$target" | wc -l) files," \
      "$(du -s --apparent-size --block-size=1K "$root/fuzz/corpus/$target" | cut -f1) KB"
    continue
  fi
  # The scratch corpus keeps what earlier runs found and takes in the checked-in one.
  cp -n "$root/fuzz/corpus/$target"/* "$work/corpus/"
  log=$work/last-run.log
  status=0
  "$build_dir/bin/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$work/" $(dictionary_of "$target") \
    "$work/corpus" >"$log" 2>&1 || status=$?
  runs=$(sed -nE 's/^stat::number_of_executed_(runs|units): *//p' "$log" | tail -1)
  runs=${runs:-0}
  total=$((total + runs))
  if [ $status = 0 ]; then
    echo "$target: $runs inputs in ${seconds} s"
  else
    failed=1
    echo "$target: FAILED after $runs inputs (exit $status); see $log"
    grep -E 'quarvex fuzz check failed|ERROR: |SUMMARY: |Test unit written' "$log" | head -5
  fi
done
[ $merge = 1 ] || echo "total: $total inputs"
exit $failed
