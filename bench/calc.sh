#!/usr/bin/env bash
# ZvCalc against mawk (awk when mawk is missing) computing the same value
# (price * quantity + shipping, two decimals) on the same fixed-column file,
# at 10,000, 100,000, 1,000,000 and 10,000,000 lines (SIZES to choose). Each
# pair of runs is ours then the peer's; the ratio is the median of the pairs'
# ratios. The small sizes run the command REPEAT times per timed run
# (1,000,000 / size by default), so that a run lasts long enough to be timed.
# REF_BIN=<a bin directory of another build> also checks that its ZvCalc
# writes the same bytes.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvCalc" ] || { echo "build first: make" >&2; exit 1; }
AWK=$(command -v mawk || command -v awk)
peer=$(basename "$AWK")
sizes=${SIZES:-10000 100000 1000000 10000000}
runs=${RUNS:-5}
program='{ printf "%.2f\r\n", substr($0, 10, 9) * substr($0, 20, 5) + substr($0, 26, 6) }'

printf '%-10s %10s %10s %7s %12s %12s\n' lines "ZvCalc s" "$peer s" ratio "ZvCalc KB" "$peer KB"
for n in $sizes; do
  data=$WORK/calc-input-$n.txt
  if [ ! -f "$data" ]; then
    awk -v n="$n" 'BEGIN { srand(2); for (i = 0; i < n; i++)
      printf "%08d %9.2f %5d %6.2f %-20s\r\n", i, rand() * 10000, int(rand() * 500), rand() * 100, "item" int(rand() * 9999) }' >"$data"
  fi
  repeat=${REPEAT:-$(( n < 1000000 ? 1000000 / n : 1 ))}
  ours_out=$WORK/calc-zvcalc.out
  peer_out=$WORK/calc-$peer.out
  "$BIN/../test-bin/bench_directives" calc "$data" "$ours_out" "$WORK/calc.clc"
  measure_pair "$runs" \
    "for i in \$(seq $repeat); do '$BIN/ZvCalc' '$WORK/calc.clc'; done" \
    "for i in \$(seq $repeat); do '$AWK' '$program' '$data' > '$peer_out'; done"
  printf '%-10s %10.4f %10.4f %7.3f %12d %12d\n' "$n" \
    "$(awk -v t="$MEDIAN_OURS" -v r="$repeat" 'BEGIN { print t / r }')" \
    "$(awk -v t="$MEDIAN_PEER" -v r="$repeat" 'BEGIN { print t / r }')" "$RATIO" "$PEAK_OURS" "$PEAK_PEER"
  cmp -s "$ours_out" "$peer_out" || echo "warning: the outputs of ZvCalc and $peer differ" >&2
  if [ -n "${REF_BIN:-}" ]; then
    "$BIN/../test-bin/bench_directives" calc "$data" "$WORK/calc-ref.out" "$WORK/calc-ref.clc"
    "$REF_BIN/ZvCalc" "$WORK/calc-ref.clc"
    cmp -s "$ours_out" "$WORK/calc-ref.out" || { echo "bench: the output differs from $REF_BIN" >&2; exit 1; }
  fi
done
