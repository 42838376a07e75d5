#!/usr/bin/env bash
# ZvJoin many to one against join on the same keys: 1,000,000 order lines
# (four per customer) joined with the customer lines, every tenth customer
# missing so that some orders go out unmatched.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvJoin" ] || { echo "build first: make" >&2; exit 1; }
orders=$WORK/join-orders.txt
customers=$WORK/join-customers.txt
if [ ! -f "$orders" ] || [ ! -f "$customers" ]; then
  awk 'BEGIN { srand(2); for (i = 0; i < 1000000; i++)
    printf "%08d O%07d I%05d Q%04d\n", int(i / 4), i, int(rand() * 99999), int(rand() * 999) }' >"$orders"
  awk 'BEGIN { srand(3); for (c = 0; c < 250000; c++) if (c % 10 != 7)
    printf "%08d Name%06d City%04d Bal%010.2f\n", c, int(rand() * 999999), int(rand() * 9999), rand() * 1000000 }' >"$customers"
fi
"$BIN/../test-bin/bench_directives" join "$orders,$customers" "$WORK/join-zvjoin.out" "$WORK/join.jn"
runs=${RUNS:-5}
measure "ZvJoin many to one (key columns 1-8)" "$runs" "'$BIN/ZvJoin' '$WORK/join.jn'"
ours=$MEDIAN
ourPeak=$PEAK
measure "join -a1 -t' ' (key field 1)" "$runs" "join -a1 -t' ' '$orders' '$customers' > '$WORK/join-join.out'"
theirs=$MEDIAN
echo "ratio ZvJoin / join: $(ratio "$ours" "$theirs")   peak ZvJoin ${ourPeak} KB, join ${PEAK} KB"
[ "$(wc -l <"$WORK/join-zvjoin.out")" -eq "$(wc -l <"$WORK/join-join.out")" ] ||
  { echo "bench: the two outputs differ in their number of lines" >&2; exit 1; }
