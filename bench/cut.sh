#!/usr/bin/env bash
# ZvTU against cut -c on the same 1,000,000-line fixed-column file.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvTU" ] || { echo "build first: make" >&2; exit 1; }
data=$WORK/cut-input.txt
if [ ! -f "$data" ]; then
  awk 'BEGIN { srand(1); for (i = 0; i < 1000000; i++)
    printf "%08d %-20s %-15s %9.2f %s\r\n", i, "name" int(rand() * 9999), "city" int(rand() * 99), rand() * 100000, "XYZ" }' >"$data"
fi
"$BIN/../test-bin/bench_directives" cut "$data" "$WORK/cut-zvtu.out" "$WORK/cut.tu"
runs=${RUNS:-5}
measure "ZvTU (columns 1-8, 10-29, 47-55)" "$runs" "'$BIN/ZvTU' '$WORK/cut.tu'"
ours=$MEDIAN
measure "cut -c1-8,10-29,47-55" "$runs" "cut -c1-8,10-29,47-55 '$data' > '$WORK/cut-cut.out'"
theirs=$MEDIAN
echo "ratio ZvTU / cut: $(ratio "$ours" "$theirs")"
