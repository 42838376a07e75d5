#!/usr/bin/env bash
# ZvComb joining every three lines against paste -d on the shared
# 1,000,000-line fixed-column file.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvComb" ] || { echo "build first: make" >&2; exit 1; }
bench_data
runs=${RUNS:-5}
measure "ZvComb 3 ," "$runs" "'$BIN/ZvComb' 3 , < '$DATA' > '$WORK/comb-zvcomb.out'"
ours=$MEDIAN
measure "paste -d, - - -" "$runs" "paste -d, - - - < '$DATA' > '$WORK/comb-paste.out'"
theirs=$MEDIAN
echo "ratio ZvComb / paste: $(ratio "$ours" "$theirs")"
