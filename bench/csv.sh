#!/usr/bin/env bash
# ZvCSV against an awk program writing the same comma-delimited lines, on a
# 1,000,000-line fixed-column file with amounts like "1,234.50-".
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvCSV" ] || { echo "build first: make" >&2; exit 1; }
data=$WORK/csv-input.txt
if [ ! -f "$data" ]; then
  awk 'BEGIN { srand(3); for (i = 0; i < 1000000; i++) {
    amount = int(rand() * 10000000) / 100
    text = sprintf("%.2f", amount)
    if (amount >= 1000) text = int(amount / 1000) "," substr(text, length(text) - 5)
    if (rand() < 0.3) text = text "-"
    printf "%08d %-20s %-15s %10s XYZ\r\n", i, "  name " int(rand() * 9999), "city" int(rand() * 99), text } }' >"$data"
fi
small=$WORK/csv-input-100k.txt
head -n 100000 "$data" >"$small"
directives="$BIN/../test-bin/bench_directives"
"$directives" csv "$data" "$WORK/csv-zvcsv.out" "$WORK/csv.cv"
"$directives" csv "$small" "$WORK/csv-zvcsv-100k.out" "$WORK/csv-100k.cv"
# The same four fields: numeric 1-8, trimmed alpha 10-29, alpha 31-45, numeric 47-56.
cat >"$WORK/csv.awk" <<'AWK'
function trim(s) { sub(/^[\001- ]+/, "", s); sub(/[\001- ]+$/, "", s); return s }
function number(s) {
  s = trim(s); sub(/ .*/, "", s); gsub(/,/, "", s)
  if (substr(s, length(s)) == "-") s = "-" substr(s, 1, length(s) - 1)
  return s
}
BEGIN { ORS = "\r\n"; q = "\"" }
{ print number(substr($0, 1, 8)) "," q trim(substr($0, 10, 20)) q "," q substr($0, 31, 15) q "," number(substr($0, 47, 10)) }
AWK
runs=${RUNS:-5}
measure "ZvCSV (100,000 lines, for the peak)" 1 "'$BIN/ZvCSV' '$WORK/csv-100k.cv'"
measure "ZvCSV (4 fields)" "$runs" "'$BIN/ZvCSV' '$WORK/csv.cv'"
ours=$MEDIAN
measure "awk (same CSV)" "$runs" "awk -f '$WORK/csv.awk' '$data' > '$WORK/csv-awk.out'"
theirs=$MEDIAN
cmp -s "$WORK/csv-zvcsv.out" "$WORK/csv-awk.out" || echo "warning: ZvCSV and awk differ" >&2
echo "ratio ZvCSV / awk: $(ratio "$ours" "$theirs")"
