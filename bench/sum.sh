#!/usr/bin/env bash
# ZvSum totalling an integer and a real column against awk summing the same
# columns, on the shared 1,000,000-line fixed-column file.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvSum" ] || { echo "build first: make" >&2; exit 1; }
AWK=${AWK:-$(command -v mawk || command -v awk)}
bench_data
"$BIN/../test-bin/bench_directives" sum "$DATA" "$WORK/sum-zvsum.out" "$WORK/sum.dir"
program='{ a += substr($0, 6, 3); b += substr($0, 47, 9) } END { printf "%d %.2f \r\n", a, b }'
runs=${RUNS:-5}
measure "ZvSum (columns 6-8 integer, 47-55 real)" "$runs" "'$BIN/ZvSum' '$WORK/sum.dir'"
ours=$MEDIAN
measure "$(basename "$AWK") summing the same columns" "$runs" "'$AWK' '$program' '$DATA' > '$WORK/sum-awk.out'"
theirs=$MEDIAN
cmp -s "$WORK/sum-zvsum.out" "$WORK/sum-awk.out" && echo "outputs agree" || echo "outputs DIFFER"
echo "ratio ZvSum / $(basename "$AWK"): $(ratio "$ours" "$theirs")"
