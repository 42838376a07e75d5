#!/usr/bin/env bash
# ZvCalc against mawk computing the same value (price * quantity + shipping,
# two decimals) on the same 1,000,000-line fixed-column file.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvCalc" ] || { echo "build first: make" >&2; exit 1; }
command -v mawk >/dev/null || { echo "bench: mawk is needed (apt-get install mawk)" >&2; exit 1; }
data=$WORK/calc-input.txt
if [ ! -f "$data" ]; then
  awk 'BEGIN { srand(2); for (i = 0; i < 1000000; i++)
    printf "%08d %9.2f %5d %6.2f %-20s\r\n", i, rand() * 10000, int(rand() * 500), rand() * 100, "item" int(rand() * 9999) }' >"$data"
fi
"$BIN/../test-bin/bench_directives" calc "$data" "$WORK/calc-zvcalc.out" "$WORK/calc.clc"
runs=${RUNS:-5}
measure "ZvCalc (F1*F2+F3, real output)" "$runs" "'$BIN/ZvCalc' '$WORK/calc.clc'"
ours=$MEDIAN
program='{ printf "%.2f\r\n", substr($0, 10, 9) * substr($0, 20, 5) + substr($0, 26, 6) }'
measure "mawk (the same value)" "$runs" "mawk '$program' '$data' > '$WORK/calc-mawk.out'"
theirs=$MEDIAN
cmp -s "$WORK/calc-zvcalc.out" "$WORK/calc-mawk.out" || echo "warning: the outputs differ" >&2
echo "ratio ZvCalc / mawk: $(ratio "$ours" "$theirs")"
