#!/usr/bin/env bash
# ZvJoin against join on the same keys, many to one and many to many, at
# 10,000, 100,000, 1,000,000 and 10,000,000 order lines (SIZES to choose):
# four orders per customer; every tenth customer missing, so that some
# orders go out unmatched; for many to many two lines per customer. Each pair
# of runs is ours then join's; the ratio is the median of the pairs' ratios.
# The small sizes run the command REPEAT times per timed run (1,000,000 / size
# by default), so that a run lasts long enough to be timed.
# REF_BIN=<a bin directory of another build> also checks that its ZvJoin
# writes the same bytes.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvJoin" ] || { echo "build first: make" >&2; exit 1; }
sizes=${SIZES:-10000 100000 1000000 10000000}
runs=${RUNS:-5}

make_data() {
  local n=$1
  orders=$WORK/join-orders-$n.txt
  customers=$WORK/join-customers-$n.txt
  addresses=$WORK/join-addresses-$n.txt
  [ -f "$orders" ] && [ -f "$customers" ] && [ -f "$addresses" ] && return
  awk -v n="$n" 'BEGIN { srand(2); for (i = 0; i < n; i++)
    printf "%08d O%07d I%05d Q%04d\n", int(i / 4), i, int(rand() * 99999), int(rand() * 999) }' >"$orders"
  awk -v n="$n" 'BEGIN { srand(3); for (c = 0; c < n / 4; c++) if (c % 10 != 7)
    printf "%08d Name%06d City%04d Bal%010.2f\n", c, int(rand() * 999999), int(rand() * 9999), rand() * 1000000 }' >"$customers"
  awk -v n="$n" 'BEGIN { srand(4); for (c = 0; c < n / 4; c++) if (c % 10 != 7) for (k = 0; k < 2; k++)
    printf "%08d Addr%06d Town%04d Zip%010d\n", c, int(rand() * 999999), int(rand() * 9999), int(rand() * 99999) }' >"$addresses"
}

printf '%-10s %-13s %10s %10s %7s %12s %12s\n' lines method "ZvJoin s" "join s" ratio "ZvJoin KB" "join KB"
for n in $sizes; do
  make_data "$n"
  repeat=${REPEAT:-$(( n < 1000000 ? 1000000 / n : 1 ))}
  for method in join join2; do
    b=$customers label="many to one"
    [ "$method" = join2 ] && b=$addresses label="many to many"
    ours_out=$WORK/join-zvjoin.out
    peer_out=$WORK/join-join.out
    "$BIN/../test-bin/bench_directives" "$method" "$orders,$b" "$ours_out" "$WORK/join.jn"
    measure_pair "$runs" \
      "for i in \$(seq $repeat); do '$BIN/ZvJoin' '$WORK/join.jn'; done" \
      "for i in \$(seq $repeat); do join -a1 -t' ' '$orders' '$b' > '$peer_out'; done"
    printf '%-10s %-13s %10.4f %10.4f %7.3f %12d %12d\n' "$n" "$label" \
      "$(awk -v t="$MEDIAN_OURS" -v r="$repeat" 'BEGIN { print t / r }')" \
      "$(awk -v t="$MEDIAN_PEER" -v r="$repeat" 'BEGIN { print t / r }')" "$RATIO" "$PEAK_OURS" "$PEAK_PEER"
    [ "$(wc -l <"$ours_out")" -eq "$(wc -l <"$peer_out")" ] ||
      { echo "bench: ZvJoin and join differ in their number of lines" >&2; exit 1; }
    if [ -n "${REF_BIN:-}" ]; then
      "$BIN/../test-bin/bench_directives" "$method" "$orders,$b" "$WORK/join-ref.out" "$WORK/join-ref.jn"
      "$REF_BIN/ZvJoin" "$WORK/join-ref.jn" >/dev/null
      cmp -s "$ours_out" "$WORK/join-ref.out" || { echo "bench: the output differs from $REF_BIN" >&2; exit 1; }
    fi
  done
done
