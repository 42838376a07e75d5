#!/usr/bin/env bash
# ZvDelM against uniq -w8 on the same file of 80-character lines in runs of
# equal keys in columns 1-8 (three lines a run on average). Sizes as
# arguments or in SIZES (10k, 100k, 1m, 10m or numbers of lines; 1,000,000
# by default); RUNS alternated pairs, the ratio their median.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvDelM" ] || { echo "build first: make" >&2; exit 1; }
bench_sizes "$@"
echo "ZvDelM (key columns 1-8) against uniq -w8"
pair_header ZvDelM uniq
for n in $SIZES; do
  runs_data "$n"
  "$BIN/../test-bin/bench_directives" delm "$DATA" "$WORK/delm-zvdelm.out" "$WORK/delm.dm"
  pair_row "$n" "'$BIN/ZvDelM' '$WORK/delm.dm'" "uniq -w8 '$DATA' > '$WORK/delm-uniq.out'"
  same_bytes "$WORK/delm-zvdelm.out" "$WORK/delm-uniq.out"
  reference_check ZvDelM delm "$DATA" "$WORK/delm-zvdelm.out"
done
