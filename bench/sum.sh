#!/usr/bin/env bash
# ZvSum against mawk (or awk) summing the same columns of the same
# fixed-column file of 80-character lines. Sizes as arguments or in SIZES
# (10k, 100k, 1m, 10m or numbers of lines; 1,000,000 by default).
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvSum" ] || { echo "build first: make" >&2; exit 1; }
AWK=${AWK:-$(command -v mawk || command -v awk)}
bench_sizes "$@"
# ZvSum's integer totals wrap around as 32-bit numbers; awk's are reduced
# the same way once, at the end.
program='{ a += substr($0, 6, 3); b += substr($0, 47, 9) }
  END { a %= 4294967296; if (a >= 2147483648) a -= 4294967296; printf "%d %.2f \r\n", a, b }'
echo "ZvSum (columns 6-8 integer, 47-55 real) against $(basename "$AWK")"
pair_header ZvSum "$(basename "$AWK")"
for n in $SIZES; do
  bench_data "$n"
  "$BIN/../test-bin/bench_directives" sum "$DATA" "$WORK/sum-zvsum.out" "$WORK/sum.dir"
  pair_row "$n" "'$BIN/ZvSum' '$WORK/sum.dir'" "'$AWK' '$program' '$DATA' > '$WORK/sum-awk.out'"
  same_bytes "$WORK/sum-zvsum.out" "$WORK/sum-awk.out"
  reference_check ZvSum sum "$DATA" "$WORK/sum-zvsum.out"
done
