#!/usr/bin/env bash
# ZvTU against cut -c on the same fixed-column file of 80-character lines.
# Sizes as arguments or in SIZES (10k, 100k, 1m, 10m or numbers of lines;
# 1,000,000 by default); RUNS alternated pairs, the ratio their median.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvTU" ] || { echo "build first: make" >&2; exit 1; }
bench_sizes "$@"
echo "ZvTU (columns 1-8, 10-29, 47-55) against cut -c1-8,10-29,47-55"
pair_header ZvTU cut
for n in $SIZES; do
  bench_data "$n"
  "$BIN/../test-bin/bench_directives" cut "$DATA" "$WORK/cut-zvtu.out" "$WORK/cut.tu"
  pair_row "$n" "'$BIN/ZvTU' '$WORK/cut.tu'" "cut -c1-8,10-29,47-55 '$DATA' > '$WORK/cut-cut.out'"
  # cut keeps no CR: its lines end before column 81.
  tr -d '\r' <"$WORK/cut-zvtu.out" >"$WORK/cut-zvtu-lf.out"
  same_bytes "$WORK/cut-zvtu-lf.out" "$WORK/cut-cut.out"
  reference_check ZvTU cut "$DATA" "$WORK/cut-zvtu.out"
done
