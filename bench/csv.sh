#!/usr/bin/env bash
# ZvCSV against awk writing the same CSV from a fixed-column file of
# 80-character lines with amounts like "1,234.56-". Sizes as arguments or in
# SIZES (10k, 100k, 1m, 10m or numbers of lines; 1,000,000 by default); RUNS
# alternated pairs, the ratio their median.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvCSV" ] || { echo "build first: make" >&2; exit 1; }
bench_sizes "$@"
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
echo "ZvCSV (4 fields) against awk writing the same CSV"
pair_header ZvCSV awk
for n in $SIZES; do
  data=$WORK/csv-input-$n.txt
  if [ ! -f "$data" ]; then
    awk -v n="$n" 'BEGIN { srand(3); for (i = 0; i < n; i++) {
      amount = int(rand() * 10000000) / 100
      text = sprintf("%.2f", amount)
      if (amount >= 1000) text = int(amount / 1000) "," substr(text, length(text) - 5)
      if (rand() < 0.3) text = text "-"
      printf "%08d %-20s %-15s %10s XYZ %-19s\r\n", i, "  name " int(rand() * 9999), "city" int(rand() * 99), text,
        "note" int(rand() * 99999) } }' >"$data"
  fi
  "$BIN/../test-bin/bench_directives" csv "$data" "$WORK/csv-zvcsv.out" "$WORK/csv.cv"
  pair_row "$n" "'$BIN/ZvCSV' '$WORK/csv.cv'" "awk -f '$WORK/csv.awk' '$data' > '$WORK/csv-awk.out'"
  same_bytes "$WORK/csv-zvcsv.out" "$WORK/csv-awk.out"
  reference_check ZvCSV csv "$data" "$WORK/csv-zvcsv.out"
done
