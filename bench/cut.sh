#!/usr/bin/env bash
# ZvTU against cut -c on the same 1,000,000-line fixed-column file.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvTU" ] || { echo "build first: make" >&2; exit 1; }
bench_data
data=$DATA
"$BIN/../test-bin/bench_directives" cut "$data" "$WORK/cut-zvtu.out" "$WORK/cut.tu"
runs=${RUNS:-5}
measure "ZvTU (columns 1-8, 10-29, 47-55)" "$runs" "'$BIN/ZvTU' '$WORK/cut.tu'"
ours=$MEDIAN
measure "cut -c1-8,10-29,47-55" "$runs" "cut -c1-8,10-29,47-55 '$data' > '$WORK/cut-cut.out'"
theirs=$MEDIAN
echo "ratio ZvTU / cut: $(ratio "$ours" "$theirs")"
