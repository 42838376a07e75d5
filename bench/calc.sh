#!/usr/bin/env bash
# ZvCalc against mawk (awk when mawk is missing) computing the same value
# (price * quantity + shipping, two decimals) on the same fixed-column file.
# Sizes as arguments or in SIZES (10k, 100k, 1m, 10m or numbers of lines;
# 1,000,000 by default); RUNS alternated pairs, the ratio their median.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvCalc" ] || { echo "build first: make" >&2; exit 1; }
bench_sizes "$@"
AWK=$(command -v mawk || command -v awk)
peer=$(basename "$AWK")
program='{ printf "%.2f\r\n", substr($0, 10, 9) * substr($0, 20, 5) + substr($0, 26, 6) }'
echo "ZvCalc (F1*F2+F3, real output) against $peer computing the same value"
pair_header ZvCalc "$peer"
for n in $SIZES; do
  data=$WORK/calc-input-$n.txt
  if [ ! -f "$data" ]; then
    awk -v n="$n" 'BEGIN { srand(2); for (i = 0; i < n; i++)
      printf "%08d %9.2f %5d %6.2f %-20s\r\n", i, rand() * 10000, int(rand() * 500), rand() * 100, "item" int(rand() * 9999) }' >"$data"
  fi
  "$BIN/../test-bin/bench_directives" calc "$data" "$WORK/calc-zvcalc.out" "$WORK/calc.clc"
  pair_row "$n" "'$BIN/ZvCalc' '$WORK/calc.clc'" "'$AWK' '$program' '$data' > '$WORK/calc-$peer.out'"
  same_bytes "$WORK/calc-zvcalc.out" "$WORK/calc-$peer.out"
  reference_check ZvCalc calc "$data" "$WORK/calc-zvcalc.out"
done
