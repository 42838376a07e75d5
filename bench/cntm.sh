#!/usr/bin/env bash
# ZvCntM against uniq -c -w8 on the same file of 80-character lines in runs
# of equal keys in columns 1-8: both write each run's first line and its
# count (in their own layouts). Sizes as arguments or in SIZES (10k, 100k,
# 1m, 10m or numbers of lines; 1,000,000 by default); RUNS alternated pairs.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvCntM" ] || { echo "build first: make" >&2; exit 1; }
bench_sizes "$@"
echo "ZvCntM (key columns 1-8, whole first line) against uniq -c -w8"
pair_header ZvCntM uniq
for n in $SIZES; do
  runs_data "$n"
  "$BIN/../test-bin/bench_directives" cntm "$DATA" "$WORK/cntm-zvcntm.out" "$WORK/cntm.cm"
  pair_row "$n" "'$BIN/ZvCntM' '$WORK/cntm.cm'" "uniq -c -w8 '$DATA' > '$WORK/cntm-uniq.out'"
  [ "$(wc -l <"$WORK/cntm-zvcntm.out")" -eq "$(wc -l <"$WORK/cntm-uniq.out")" ] ||
    echo "bench: ZvCntM and uniq -c count different runs" >&2
  reference_check ZvCntM cntm "$DATA" "$WORK/cntm-zvcntm.out"
done
