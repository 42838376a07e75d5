#!/usr/bin/env bash
# ZvFind against mawk (or awk) with the same test on the same fixed-column
# file of 80-character lines. Sizes as arguments or in SIZES (10k, 100k, 1m,
# 10m or numbers of lines; 1,000,000 by default); RUNS alternated pairs.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvFind" ] || { echo "build first: make" >&2; exit 1; }
AWK=${AWK:-$(command -v mawk || command -v awk)}
bench_sizes "$@"
program='(index(substr($0, 31, 15), "city1") > 0 || substr($0, 1, 8) < "00100000") && substr($0, 47, 9) > " 50000.00"'
echo "ZvFind (IN, OR <, AND >) against $(basename "$AWK") with the same test"
pair_header ZvFind "$(basename "$AWK")"
for n in $SIZES; do
  bench_data "$n"
  "$BIN/../test-bin/bench_directives" find "$DATA" "$WORK/find-zvfind.out" "$WORK/find.dir"
  pair_row "$n" "'$BIN/ZvFind' '$WORK/find.dir'" "'$AWK' '$program' '$DATA' > '$WORK/find-awk.out'"
  same_bytes "$WORK/find-zvfind.out" "$WORK/find-awk.out"
  reference_check ZvFind find "$DATA" "$WORK/find-zvfind.out"
done
