#!/usr/bin/env bash
# ZvFind with three conditions against awk making the same test, on the
# shared 1,000,000-line fixed-column file.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvFind" ] || { echo "build first: make" >&2; exit 1; }
AWK=${AWK:-$(command -v mawk || command -v awk)}
bench_data
"$BIN/../test-bin/bench_directives" find "$DATA" "$WORK/find-zvfind.out" "$WORK/find.dir"
program='(index(substr($0, 31, 15), "city1") > 0 || substr($0, 1, 8) < "00100000") && substr($0, 47, 9) > " 50000.00"'
runs=${RUNS:-5}
measure "ZvFind (IN, OR <, AND >)" "$runs" "'$BIN/ZvFind' '$WORK/find.dir'"
ours=$MEDIAN
measure "$(basename "$AWK") with the same test" "$runs" "'$AWK' '$program' '$DATA' > '$WORK/find-awk.out'"
theirs=$MEDIAN
cmp -s "$WORK/find-zvfind.out" "$WORK/find-awk.out" && echo "outputs agree" || echo "outputs DIFFER"
echo "ratio ZvFind / $(basename "$AWK"): $(ratio "$ours" "$theirs")"
