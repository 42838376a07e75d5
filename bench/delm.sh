#!/usr/bin/env bash
# ZvDelM against uniq -w and awk on the same 1,000,000-line file of runs of
# equal keys in columns 1-8 (three lines a run on average).
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvDelM" ] || { echo "build first: make" >&2; exit 1; }
data=$WORK/delm-input.txt
if [ ! -f "$data" ]; then
  awk 'BEGIN { srand(2); key = 0; for (i = 0; i < 1000000; i++) {
    if (rand() < 0.34) key++
    printf "%08d %-20s %-15s %9.2f\r\n", key, "name" int(rand() * 9999), "city" int(rand() * 99), rand() * 100000 } }' >"$data"
fi
small=$WORK/delm-input-100k.txt
head -n 100000 "$data" >"$small"
directives="$BIN/../test-bin/bench_directives"
"$directives" delm "$data" "$WORK/delm-zvdelm.out" "$WORK/delm.dm"
"$directives" delm "$small" "$WORK/delm-zvdelm-100k.out" "$WORK/delm-100k.dm"
runs=${RUNS:-5}
awk_program='{ key = substr($0, 1, 8) } NR == 1 || key != last { print } { last = key }'
measure "ZvDelM (100,000 lines, for the peak)" 1 "'$BIN/ZvDelM' '$WORK/delm-100k.dm'"
measure "ZvDelM (key columns 1-8)" "$runs" "'$BIN/ZvDelM' '$WORK/delm.dm'"
ours=$MEDIAN
measure "uniq -w8" "$runs" "uniq -w8 '$data' > '$WORK/delm-uniq.out'"
uniq_time=$MEDIAN
measure "awk (key change)" "$runs" "awk '$awk_program' '$data' > '$WORK/delm-awk.out'"
awk_time=$MEDIAN
cmp -s "$WORK/delm-zvdelm.out" "$WORK/delm-uniq.out" || echo "warning: ZvDelM and uniq differ" >&2
echo "ratio ZvDelM / uniq: $(ratio "$ours" "$uniq_time")"
echo "ratio ZvDelM / awk: $(ratio "$ours" "$awk_time")"
