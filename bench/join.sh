#!/usr/bin/env bash
# ZvJoin against join on the same keys, many to one and many to many: order
# lines (four per customer) joined with the customer lines, every tenth
# customer missing so that some orders go out unmatched; for many to many
# two lines per customer. Sizes (orders) as arguments or in SIZES (10k,
# 100k, 1m, 10m or numbers of lines; 1,000,000 by default); RUNS alternated
# pairs, the ratio their median.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvJoin" ] || { echo "build first: make" >&2; exit 1; }
bench_sizes "$@"

# Sets ORDERS, CUSTOMERS and ADDRESSES to the files for N orders.
join_data() {
  local n=$1
  ORDERS=$WORK/join-orders-$n.txt
  CUSTOMERS=$WORK/join-customers-$n.txt
  ADDRESSES=$WORK/join-addresses-$n.txt
  [ -f "$ORDERS" ] && [ -f "$CUSTOMERS" ] && [ -f "$ADDRESSES" ] && return
  awk -v n="$n" 'BEGIN { srand(2); for (i = 0; i < n; i++)
    printf "%08d O%07d I%05d Q%04d\n", int(i / 4), i, int(rand() * 99999), int(rand() * 999) }' >"$ORDERS"
  awk -v n="$n" 'BEGIN { srand(3); for (c = 0; c < n / 4; c++) if (c % 10 != 7)
    printf "%08d Name%06d City%04d Bal%010.2f\n", c, int(rand() * 999999), int(rand() * 9999), rand() * 1000000 }' >"$CUSTOMERS"
  awk -v n="$n" 'BEGIN { srand(4); for (c = 0; c < n / 4; c++) if (c % 10 != 7) for (k = 0; k < 2; k++)
    printf "%08d Addr%06d Town%04d Zip%010d\n", c, int(rand() * 999999), int(rand() * 9999), int(rand() * 99999) }' >"$ADDRESSES"
}

for method in join join2; do
  if [ "$method" = join ]; then
    echo "ZvJoin many to one (key columns 1-8) against join -a1 -t' ' (key field 1)"
  else
    echo "ZvJoin many to many (key columns 1-8, two B lines a key) against join -a1 -t' '"
  fi
  pair_header ZvJoin join
  for n in $SIZES; do
    join_data "$n"
    b=$CUSTOMERS
    [ "$method" = join2 ] && b=$ADDRESSES
    "$BIN/../test-bin/bench_directives" "$method" "$ORDERS,$b" "$WORK/join-zvjoin.out" "$WORK/join.jn"
    pair_row "$n" "'$BIN/ZvJoin' '$WORK/join.jn'" "join -a1 -t' ' '$ORDERS' '$b' > '$WORK/join-join.out'"
    [ "$(wc -l <"$WORK/join-zvjoin.out")" -eq "$(wc -l <"$WORK/join-join.out")" ] ||
      echo "bench: ZvJoin and join differ in their number of lines" >&2
    reference_check ZvJoin "$method" "$ORDERS,$b" "$WORK/join-zvjoin.out"
  done
done
